/*
 * Gives array series their type name and one program-wide reference to what their registry
 * returns.
 */
#pragma once

#include <ZEDozeva/Series/HVArraySeries.h>

class HVSeriesArray : public HVArraySeries<HVSeriesArray> {
public:
    using HVArraySeries::HVArraySeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Array";
};

inline auto &HVGlobalSeriesArray = HVSeriesArray::Registry();
