/*
 * Stores one 1D region per time step and adds nothing to a box or value range.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/1D/HVRegion1D.h>

class HVSeriesRegion1D : public HVTypedSeries<HVSeriesRegion1D, HVRegion1D> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Range";
    /* Spells out the class name, which the type "Range" does not give. */
    static constexpr const char *kLocation = "HVSeriesRegion1D";
};

inline auto &HVGlobalSeriesRegion1D = HVSeriesRegion1D::Registry();
