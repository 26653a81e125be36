/*
 * Stores one collection of 3D points with values per time step, and names the save info of the
 * plain point collection, as HVSeriesVectorCollection3D does.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/3D/HVPointValueCollection3D.h>

/// Keeps a box but no range.
class HVSeriesPointValueCollection3D
    : public HVTypedSeries<HVSeriesPointValueCollection3D, HVPointValueCollection3D,
                           HVPointCollection3D_SaveInfo> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "PointValueCollection3D";

    void Summarize(const HVPointValueCollection3D &collection)
    {
        AddToBBox(BoundingBox(collection));
    }
};

inline auto &HVGlobalSeriesPointValueCollection3D = HVSeriesPointValueCollection3D::Registry();
