/*
 * Stores number lists as an array series and can also read a step back as integers.
 */
#pragma once

#include <ZEDozeva/Series/HVArraySeries.h>

class HVSeriesNumberList : public HVArraySeries<HVSeriesNumberList> {
public:
    using HVArraySeries::HVArraySeries;

    HVIntArray GetIntArray(double time) const
    {
        const int step = IndexForTime(time);
        /* A negative step gives an empty array without reading the file. */
        return step < 0 ? HVIntArray() : DataFile().ReadIntArray(baseName(step));
    }

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "NumberList";
};

inline auto &HVGlobalSeriesNumberList = HVSeriesNumberList::Registry();
