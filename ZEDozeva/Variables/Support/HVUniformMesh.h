#pragma once

#include <ZEDozeva/Variables/Support/HVMaskValues.h>
#include <ZEDozeva/Variables/Support/HVUniformGrid.h>

/// \file
/// What the uniform meshes of two and of three dimensions have in common. `Mesh` is `HVMesh2D` or
/// `HVMesh3D`.

namespace HVDetail {

/// Calls `function` with the values in their own precision; those of the empty mesh are floats.
template <class Mesh, class Function>
auto WithValues(const Mesh &mesh, Function function)
{
    return mesh.DoublePrecision() ? function(mesh.DoubleData()) : function(mesh.FloatData());
}

/// The same values on another grid.
template <class Mesh, class Grid>
Mesh WithGrid(const Mesh &mesh, const Grid &grid)
{
    return WithValues(mesh, [&](const auto &values) { return Mesh(grid, values); });
}

template <class Mesh>
const char *PrecisionSummary(const Mesh &mesh)
{
    return mesh.FloatPrecision() ? ". Float" : ". Double";
}

/// Every entry but the bounding box. The sizes of the grid are those of the values.
template <class Mesh>
void WriteUniformMesh(HVDataStorage &storage, const std::string &name, const Mesh &mesh)
{
    if (!mesh.Grid().IsStandard())
        WriteNoSize(storage, name + "_loc", mesh.Grid());
    WriteMaskOf(storage, name + "_dom", mesh.Grid());
    WithValues(mesh, [&](const auto &values) { Write(storage, name, values); });
}

/// Calls `function` with the entry as doubles if it was saved so, and as floats otherwise.
template <class Function>
auto WithSavedValues(const HVDataStorage &storage, const std::string &name, Function function)
{
    return storage.SavedAsDouble(name) ? function(storage.ReadDoubleArray(name))
                                       : function(storage.ReadFloatArray(name));
}

/// The mesh of the values that were read from `name`, on the grid that is saved beside them.
template <class Mesh, class Grid, class T>
Mesh OnSavedGrid(const HVDataStorage &storage, const std::string &name, const HVArray<T> &values)
{
    const Grid unmasked = ResizedTo(ReadIfSaved<Grid>(storage, name + "_loc"), values);
    if (!IsSaved(storage, name + "_dom"))
        return Mesh(unmasked, values);

    const Grid grid = ApplyMask(unmasked, ReadAs<HVMask>(storage, name + "_dom"));
    if (!grid.MaskDefined())
        return Mesh(grid, values); // the grid has reported the mask that it refused
    const HVMask &mask = grid.Mask();
    return Mesh(grid, ListsMaskValues(mask, values) ? ExpandMaskValues(mask, values) : values);
}

} // namespace HVDetail
