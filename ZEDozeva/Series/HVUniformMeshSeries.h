#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>

/// What the series of 2D and 3D uniform meshes share: a step may also be given as a bare array.
/// `Get` makes a mesh of it.
template <class Self, class Mesh, class Grid>
class HVUniformMeshSeries : public HVTypedSeries<Self, Mesh> {
public:
    using HVTypedSeries<Self, Mesh>::HVTypedSeries;
    using HVTypedSeries<Self, Mesh>::Add;

    /// Only the grid's origin and steps are saved: the mesh has the size of `values` and no mask.
    /// The box of the series follows the size of the grid; nothing compares the two.
    void Add(const HVDoubleArray &values, const Grid &grid, double time)
    {
        this->AddStep(
            time,
            [&](const std::string &entry) {
                WriteNoSize(this->DataFile(), entry + "_loc", grid);
                Write(this->DataFile(), entry, values);
            },
            [&] { SummarizeValues(values, grid); });
    }

    /// On the standard grid: origin 0 and steps of 1.
    void Add(const HVDoubleArray &values, double time)
    {
        this->AddStep(
            time, [&](const std::string &entry) { Write(this->DataFile(), entry, values); },
            [&] { SummarizeValues(values, Self::StandardGridOf(values)); });
    }

protected:
    void Summarize(const Mesh &mesh)
    {
        this->AddToBBox(BoundingBox(mesh));
        this->AddToValueRange(ValueRange(mesh));
    }

private:
    void SummarizeValues(const HVDoubleArray &values, const Grid &grid)
    {
        this->AddToBBox(BoundingBox(grid));
        this->AddToValueRange(ValueRange(values));
    }
};
