/*
 * Stores one 3D path with values per time step.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/3D/HVPath3DValues.h>

/// Keeps a range but no box.
class HVSeriesPath3DValues : public HVTypedSeries<HVSeriesPath3DValues, HVPath3DValues> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Path3DValues";

    // HVSeriesPath2DValues also adds the bounding box; here the box is left as it was.
    void Summarize(const HVPath3DValues &values) { AddToValueRange(ValueRange(values)); }
};

inline auto &HVGlobalSeriesPath3DValues = HVSeriesPath3DValues::Registry();
