/*
 * Stores one 3D mesh grid per time step and widens the 3D box of the series, which is kept apart
 * from the 2D one.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/3D/HVMesh3DGrid.h>

class HVSeriesMesh3DGrid : public HVTypedSeries<HVSeriesMesh3DGrid, HVMesh3DGrid> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Mesh3DGrid";
    static constexpr std::array kOptionalSuffixes{"_size", "_mask"};

    void Summarize(const HVMesh3DGrid &grid) { AddToBBox(BoundingBox(grid)); }
};

inline auto &HVGlobalSeriesMesh3DGrid = HVSeriesMesh3DGrid::Registry();
