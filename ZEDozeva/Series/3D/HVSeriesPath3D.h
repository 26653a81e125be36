/*
 * Stores one 3D path per time step and lets its bounding box widen the 3D box of the series.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/3D/HVPath3D.h>

class HVSeriesPath3D : public HVTypedSeries<HVSeriesPath3D, HVPath3D> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Path3D";

    void Summarize(const HVPath3D &path) { AddToBBox(BoundingBox(path)); }
};

inline auto &HVGlobalSeriesPath3D = HVSeriesPath3D::Registry();
