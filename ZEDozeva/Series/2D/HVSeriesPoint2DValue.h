/*
 * Stores one 2D point with its value per time step.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/2D/HVPoint2DValue.h>

class HVSeriesPoint2DValue : public HVTypedSeries<HVSeriesPoint2DValue, HVPoint2DValue> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Point2DValue";

    /* One sample has no extent: the point (1, 2) with the value 5 gives a box from (1, 2) to (1,
       2) and the range {5, 5}. */
    void Summarize(const HVPoint2DValue &sample)
    {
        AddToBBox(HVRegion2D(sample.point, sample.point));
        AddToValueRange({sample.value, sample.value});
    }
};

inline auto &HVGlobalSeriesPoint2DValue = HVSeriesPoint2DValue::Registry();
