#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/1D/HVFunction1D.h>

class HVSeriesFunction1D : public HVTypedSeries<HVSeriesFunction1D, HVFunction1D> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Function1D";
};

/* Being inline, this reference is one object for the whole program, however many sources include
   the header. */
inline auto &HVGlobalSeriesFunction1D = HVSeriesFunction1D::Registry();
