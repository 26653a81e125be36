/*
 * Stores one 3D region per time step.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/3D/HVRegion3D.h>

class HVSeriesRegion3D : public HVTypedSeries<HVSeriesRegion3D, HVRegion3D> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Region3D";

    /* The region needs no conversion, as it is already the box to add. */
    void Summarize(const HVRegion3D &region) { AddToBBox(region); }
};

inline auto &HVGlobalSeriesRegion3D = HVSeriesRegion3D::Registry();
