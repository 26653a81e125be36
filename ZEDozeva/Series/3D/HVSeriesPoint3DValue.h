/*
 * Stores one 3D point with its value per time step.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/3D/HVPoint3DValue.h>

class HVSeriesPoint3DValue : public HVTypedSeries<HVSeriesPoint3DValue, HVPoint3DValue> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Point3DValue";

    /* Box and range both shrink to a single place: the value 5 gives the range {5, 5}, and the
       point is both corners of its box. */
    void Summarize(const HVPoint3DValue &sample)
    {
        AddToBBox(HVRegion3D(sample.point, sample.point));
        AddToValueRange({sample.value, sample.value});
    }
};

inline auto &HVGlobalSeriesPoint3DValue = HVSeriesPoint3DValue::Registry();
