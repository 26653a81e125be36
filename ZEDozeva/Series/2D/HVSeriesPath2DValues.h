/*
 * Stores one 2D path with values per time step and sums up both box and value range.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/2D/HVPath2DValues.h>

class HVSeriesPath2DValues : public HVTypedSeries<HVSeriesPath2DValues, HVPath2DValues> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Path2DValues";

    void Summarize(const HVPath2DValues &values)
    {
        /* Box and value range are separate fields, so the order of these calls does not matter. */
        AddToBBox(BoundingBox(values));
        AddToValueRange(ValueRange(values));
    }
};

inline auto &HVGlobalSeriesPath2DValues = HVSeriesPath2DValues::Registry();
