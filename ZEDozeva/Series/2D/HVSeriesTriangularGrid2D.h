/*
 * Stores one triangular grid per time step and grows the 2D box of the series by the grid's
 * bounding box.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/2D/HVTriangularGrid2D.h>

class HVSeriesTriangularGrid2D : public HVTypedSeries<HVSeriesTriangularGrid2D, HVTriangularGrid2D,
                                                      HVTriangularGrid2D_SaveInfo> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "TriangularGrid2D";
    /* HVSeriesTriangularMesh2D lists the same three suffixes, so a change here concerns it too. */
    static constexpr std::array kOptionalSuffixes{"_next", "_ptno", "_bdry"};

    void Summarize(const HVTriangularGrid2D &grid) { AddToBBox(BoundingBox(grid)); }
};

inline auto &HVGlobalSeriesTriangularGrid2D = HVSeriesTriangularGrid2D::Registry();
