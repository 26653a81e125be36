/*
 * Stores a std::string per step, with the storing and reading left to the typed base.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>

class HVSeriesString : public HVTypedSeries<HVSeriesString, std::string> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "String";
};

inline auto &HVGlobalSeriesString = HVSeriesString::Registry();
