#pragma once

#include <ZEDozeva/Variables/Support/HVAxis.h>
#include <ZEDozeva/Variables/Support/HVFixedLength.h>
#include <ZEDozeva/Variables/Support/HVMaskedGrid.h>

/// \file
/// What the uniform grids of two and of three dimensions have in common. `Grid` is `HVMesh2DGrid`
/// or `HVMesh3DGrid`, and `Shape` an array or a mask.

namespace HVDetail {

template <class Shape>
std::array<int, 3> SizesOf(const Shape &shape)
{
    return {shape.m(), shape.n(), shape.o()};
}

/// Whether the sizes agree. For a grid of two dimensions, o is not compared.
template <class Grid, class Shape>
bool HasSizesOf(const Grid &grid, const Shape &shape)
{
    const auto sizes = SizesOf(shape);
    return std::equal(grid.Axes().begin(), grid.Axes().end(), sizes.begin(),
                      [](const Axis &axis, int size) { return axis.size == size; });
}

/// `ChangeSize` to the sizes of the array.
template <class Grid, class T>
Grid ResizedTo(const Grid &grid, const HVArray<T> &values)
{
    if constexpr (Grid::kRank == 2)
        return ChangeSize(grid, values.m(), values.n());
    else
        return ChangeSize(grid, values.m(), values.n(), values.o());
}

/// The grid itself, with its mask, if it has the sizes of the array; otherwise resized.
template <class Grid, class T>
Grid FittedTo(const Grid &grid, const HVArray<T> &values)
{
    return HasSizesOf(grid, values) ? grid : ResizedTo(grid, values);
}

/// Whether each size of the grid is the array's, or 0 and so still open.
template <class Grid, class T>
bool LeavesRoomFor(const Grid &grid, const HVArray<T> &values)
{
    const auto sizes = SizesOf(values);
    return std::equal(
        grid.Axes().begin(), grid.Axes().end(), sizes.begin(),
        [](const Axis &axis, int size) { return axis.size == 0 || axis.size == size; });
}

/// The mask, if there is one, under `name`.
template <class Grid>
void WriteMaskOf(HVDataStorage &storage, const std::string &name, const Grid &grid)
{
    if (grid.MaskDefined())
        Write(storage, name, grid.Mask());
}

/// The grid with the mask saved under `name`, or as it is if none was.
template <class Grid>
Grid WithSavedMask(const HVDataStorage &storage, const std::string &name, const Grid &grid)
{
    return IsSaved(storage, name) ? ApplyMask(grid, ReadAs<HVMask>(storage, name)) : grid;
}

/// Reads the origin and the steps, then the sizes and the mask where they were saved.
template <class Grid>
Grid ReadUniformGrid(const HVDataStorage &storage, const std::string &name, const char *type,
                     Grid (*gridOn)(const Axes<Grid::kRank> &))
{
    constexpr int kRank = Grid::kRank;
    const char *fault = "Incorrect size array.";
    const HVDoubleArray saved = storage.ReadDoubleArray(name);
    if (saved.IsEmpty() || !FixedLength<2 * kRank>(saved, type, fault))
        return {};
    const auto sizes = ReadIfSaved<HVIntArray>(storage, name + "_size");
    if (sizes.NotEmpty() && !FixedLength<kRank>(sizes, type, fault))
        return {};

    Axes<kRank> axes;
    for (int a = 0; a < kRank; ++a)
        axes[a] = {saved(a), saved(kRank + a), sizes.IsEmpty() ? 0 : sizes(a)};
    return WithSavedMask(storage, name + "_mask", gridOn(axes));
}

} // namespace HVDetail
