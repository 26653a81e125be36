/*
 * Stores one 3D point per time step.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/3D/HVPoint3D.h>

class HVSeriesPoint3D : public HVTypedSeries<HVSeriesPoint3D, HVPoint3D> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Point3D";

    /* Passing the point for both corners makes a box of zero extent at that point. */
    void Summarize(const HVPoint3D &point) { AddToBBox(HVRegion3D(point, point)); }
};

inline auto &HVGlobalSeriesPoint3D = HVSeriesPoint3D::Registry();
