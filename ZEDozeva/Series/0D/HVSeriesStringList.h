#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/0D/HVStringList.h>

class HVSeriesStringList : public HVTypedSeries<HVSeriesStringList, HVStringList> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    /* The base takes this class as a template argument and needs friendship to reach the private
       kType. */
    friend HVTypedSeries;
    static constexpr const char *kType = "StringList";
};

inline auto &HVGlobalSeriesStringList = HVSeriesStringList::Registry();
