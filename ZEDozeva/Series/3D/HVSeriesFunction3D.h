/*
 * Stores one 3D function per time step; it declares no Summarize, so no box or range comes from
 * here.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/3D/HVFunction3D.h>

class HVSeriesFunction3D : public HVTypedSeries<HVSeriesFunction3D, HVFunction3D> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Function3D";
};

inline auto &HVGlobalSeriesFunction3D = HVSeriesFunction3D::Registry();
