/*
 * Stores one collection of 3D vectors per time step and widens the 3D box of the series by it,
 * with the save info type of a 3D point collection.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/3D/HVVectorCollection3D.h>

class HVSeriesVectorCollection3D
    : public HVTypedSeries<HVSeriesVectorCollection3D, HVVectorCollection3D,
                           HVPointCollection3D_SaveInfo> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "VectorCollection3D";

    void Summarize(const HVVectorCollection3D &collection) { AddToBBox(BoundingBox(collection)); }
};

inline auto &HVGlobalSeriesVectorCollection3D = HVSeriesVectorCollection3D::Registry();
