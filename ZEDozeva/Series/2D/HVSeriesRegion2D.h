/*
 * Stores one 2D region per time step.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/2D/HVRegion2D.h>

class HVSeriesRegion2D : public HVTypedSeries<HVSeriesRegion2D, HVRegion2D> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Region2D";

    /* A region is its own bounding box, so it is added as it stands. */
    void Summarize(const HVRegion2D &region) { AddToBBox(region); }
};

inline auto &HVGlobalSeriesRegion2D = HVSeriesRegion2D::Registry();
