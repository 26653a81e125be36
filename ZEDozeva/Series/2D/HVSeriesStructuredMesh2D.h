#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/2D/HVStructuredMesh2D.h>

/// Every step holds its mesh in full. Beside it, the entry with the suffix "_g" holds the grid
/// once more, or a reference to an earlier step's if it has not changed.
class HVSeriesStructuredMesh2D
    : public HVTypedSeries<HVSeriesStructuredMesh2D, HVStructuredMesh2D> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "StructuredMesh2D";
    static constexpr const char *kFinalSuffix = "_V";

    void WriteStep(const std::string &entry, const HVStructuredMesh2D &mesh)
    {
        if (mesh.Grid().IsEmpty())
            lastGrid = {}; // an empty grid is never referred to
        Write(DataFile(), entry + "_g", mesh.Grid(), lastGrid);
        Write(DataFile(), entry, mesh);
    }

    void Summarize(const HVStructuredMesh2D &mesh)
    {
        AddToBBox(BoundingBox(mesh));
        AddToValueRange(ValueRange(mesh));
    }

    HVStructuredGrid2D_SaveInfo lastGrid;
};

inline auto &HVGlobalSeriesStructuredMesh2D = HVSeriesStructuredMesh2D::Registry();
