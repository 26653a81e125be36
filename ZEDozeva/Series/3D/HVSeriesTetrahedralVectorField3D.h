/*
 * Stores one vector field on a tetrahedral grid per time step and widens the 3D box of the series
 * by it.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/3D/HVTetrahedralVectorField3D.h>

class HVSeriesTetrahedralVectorField3D
    : public HVTypedSeries<HVSeriesTetrahedralVectorField3D, HVTetrahedralVectorField3D,
                           HVTetrahedralGrid3D_SaveInfo> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "TetrahedralVectorField3D";
    static constexpr std::array kOptionalSuffixes{"_Next", "_PtN"};

    /* Unlike HVSeriesTetrahedralMesh3D, this adds no value range, so the vectors are not summed
       up. */
    void Summarize(const HVTetrahedralVectorField3D &field) { AddToBBox(BoundingBox(field)); }
};

inline auto &HVGlobalSeriesTetrahedralVectorField3D = HVSeriesTetrahedralVectorField3D::Registry();
