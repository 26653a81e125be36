/*
 * Stores one 2D path per time step and widens the 2D box of the series by the path's bounding box.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/2D/HVPath2D.h>

class HVSeriesPath2D : public HVTypedSeries<HVSeriesPath2D, HVPath2D> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Path2D";

    void Summarize(const HVPath2D &path) { AddToBBox(BoundingBox(path)); }
};

inline auto &HVGlobalSeriesPath2D = HVSeriesPath2D::Registry();
