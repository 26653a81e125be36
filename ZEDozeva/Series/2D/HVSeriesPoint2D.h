/*
 * Stores one 2D point per time step.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/2D/HVPoint2D.h>

class HVSeriesPoint2D : public HVTypedSeries<HVSeriesPoint2D, HVPoint2D> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Point2D";

    /* A point has no extent, so it is passed for both corners of its box. */
    void Summarize(const HVPoint2D &point) { AddToBBox(HVRegion2D(point, point)); }
};

inline auto &HVGlobalSeriesPoint2D = HVSeriesPoint2D::Registry();
