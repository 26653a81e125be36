/*
 * Stores one 2D function per time step; with no Summarize here, it adds neither a box nor a value
 * range.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/2D/HVFunction2D.h>

class HVSeriesFunction2D : public HVTypedSeries<HVSeriesFunction2D, HVFunction2D> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Function2D";
    static constexpr const char *kLocation = "HVSeriesFunction2D ";
};

inline auto &HVGlobalSeriesFunction2D = HVSeriesFunction2D::Registry();
