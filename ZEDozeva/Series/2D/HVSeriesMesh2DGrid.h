/*
 * Stores one 2D mesh grid per time step and unites the bounding boxes of the grids in the 2D box
 * of the series.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/2D/HVMesh2DGrid.h>

class HVSeriesMesh2DGrid : public HVTypedSeries<HVSeriesMesh2DGrid, HVMesh2DGrid> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Mesh2DGrid";
    static constexpr std::array kOptionalSuffixes{"_size", "_mask"};

    void Summarize(const HVMesh2DGrid &grid) { AddToBBox(BoundingBox(grid)); }
};

inline auto &HVGlobalSeriesMesh2DGrid = HVSeriesMesh2DGrid::Registry();
