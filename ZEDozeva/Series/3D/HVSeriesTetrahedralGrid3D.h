/*
 * Stores one tetrahedral grid per time step and widens the 3D box of the series by it.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/3D/HVTetrahedralGrid3D.h>

class HVSeriesTetrahedralGrid3D
    : public HVTypedSeries<HVSeriesTetrahedralGrid3D, HVTetrahedralGrid3D,
                           HVTetrahedralGrid3D_SaveInfo> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "TetrahedralGrid3D";
    /* The mesh and vector field series on tetrahedral grids list the same two suffixes, so a
       change here concerns them too. */
    static constexpr std::array kOptionalSuffixes{"_Next", "_PtN"};

    void Summarize(const HVTetrahedralGrid3D &grid) { AddToBBox(BoundingBox(grid)); }
};

inline auto &HVGlobalSeriesTetrahedralGrid3D = HVSeriesTetrahedralGrid3D::Registry();
