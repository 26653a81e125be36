/*
 * Stores one triangular mesh per time step and sums up its box and value range, with the same save
 * info type as the triangular grid series.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/2D/HVTriangularMesh2D.h>

class HVSeriesTriangularMesh2D : public HVTypedSeries<HVSeriesTriangularMesh2D, HVTriangularMesh2D,
                                                      HVTriangularGrid2D_SaveInfo> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "TriangularMesh2D";
    static constexpr std::array kOptionalSuffixes{"_next", "_ptno", "_bdry"};

    void Summarize(const HVTriangularMesh2D &mesh)
    {
        /* Each call replaces its field by the union with what earlier steps left there. */
        AddToBBox(BoundingBox(mesh));
        AddToValueRange(ValueRange(mesh));
    }
};

inline auto &HVGlobalSeriesTriangularMesh2D = HVSeriesTriangularMesh2D::Registry();
