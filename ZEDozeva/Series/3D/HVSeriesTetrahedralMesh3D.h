/*
 * Stores one tetrahedral mesh per time step and sums up its box and value range, with the same
 * save info type as the tetrahedral grid series.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/3D/HVTetrahedralMesh3D.h>

class HVSeriesTetrahedralMesh3D
    : public HVTypedSeries<HVSeriesTetrahedralMesh3D, HVTetrahedralMesh3D,
                           HVTetrahedralGrid3D_SaveInfo> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "TetrahedralMesh3D";
    static constexpr std::array kOptionalSuffixes{"_Next", "_PtN"};

    void Summarize(const HVTetrahedralMesh3D &mesh)
    {
        /* The box goes to the 3D field of the series; its 2D box is left alone. */
        AddToBBox(BoundingBox(mesh));
        AddToValueRange(ValueRange(mesh));
    }
};

inline auto &HVGlobalSeriesTetrahedralMesh3D = HVSeriesTetrahedralMesh3D::Registry();
