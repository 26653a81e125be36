/*
 * Stores one double per step and keeps the range of values up to date.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>

class HVSeriesRealNumber : public HVTypedSeries<HVSeriesRealNumber, double> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Real Number";
    static constexpr const char *kLocation = "HVSeriesRealNumber";

    /* A number is both ends of its range: 3.5 adds {3.5, 3.5}. */
    void Summarize(double number) { AddToValueRange({number, number}); }
};

inline auto &HVGlobalSeriesRealNumber = HVSeriesRealNumber::Registry();
