/*
 * Builds meshes from a grid and an array, and masks, converts, saves and loads them. Constructors
 * that take values go through `Adopt`, which fits the grid to the array; a column of doubles for
 * the mask points is spread over the whole grid before that. A mutable mesh also holds write
 * access to its array, and gets it only if the array has the shape of the grid as it was given.
 */
#include <ZEDozeva/Arrays/HVArrayConversion.h>
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/2D/HVMesh2D.h>
#include <ZEDozeva/Variables/Support/HVUniformMesh.h>

using namespace HVDetail;

namespace {

/// The values as they are, unless they are a column for the points of the mask.
template <class Array>
Array OverWholeGrid(const HVMesh2DGrid &grid, const Array &values)
{
    // A 4 x 3 array has m 4 and length 12, so it is not a column and passes through unchanged.
    // `MaskDefined` comes first because `Mask` reports an error when there is none.
    const bool isList =
        grid.MaskDefined() && values.m() == values.Length() && ListsMaskValues(grid.Mask(), values);
    return isList ? ExpandMaskValues(grid.Mask(), values) : values;
}

} // namespace

template <class T>
void HVMesh2D::Adopt(const HVMesh2DGrid &given, const HVArray<T> &array)
{
    const char *location = "HVMesh(Grid,Array)";
    if (array.IsEmpty())
        return;
    if (array.o() != 1)
        return HVErrorMessage(location, "Array is three dimensional.");
    if (given.m() != 0 && !HasSizesOf(given, array))
        HVWarningMessage(location, "Grid size is incompatible.");

    grid = FittedTo(given, array);
    // Values are kept only beside a grid that is not empty, since `IsEmpty` looks at the values
    // alone.
    if (!grid.IsEmpty())
        values = array;
}

HVMesh2D::HVMesh2D(const HVMesh2DGrid &grid, const HVFloatArray &values)
{
    Adopt(grid, values);
}

HVMesh2D::HVMesh2D(const HVMesh2DGrid &grid, const HVDoubleArray &values)
{
    Adopt(grid, OverWholeGrid(grid, values));
}

void HVMesh2D::pinfo() const
{
    if (IsEmpty())
        return PrintLine("Empty.");
    PrintLine(Summary(grid, " mesh"), PrecisionSummary(*this), MaskSummary(grid));
}

HVMutableDoubleMesh2D::HVMutableDoubleMesh2D(const HVMesh2DGrid &grid)
{
    const HVMutableDoubleArray fresh(grid.m(), grid.n());
    // A length short of the grid's element count means that the array could not be made. The
    // members are set only after this test, so a failure leaves the default mesh.
    if (ElementCount(grid.m(), grid.n()) != fresh.Length())
        return; // too large, as the array has reported
    this->grid = grid;
    values = fresh;
    access.Grant(fresh);
}

HVMutableDoubleMesh2D::HVMutableDoubleMesh2D(const HVMesh2DGrid &grid,
                                             const HVMutableDoubleArray &values)
{
    // Spread out here and not left to the base, which would make a new array of its own; the mesh
    // and the write access must refer to the same one.
    const HVMutableDoubleArray whole = OverWholeGrid(grid, values);
    HVMesh2D::operator=(HVMesh2D(grid, whole));
    // The test uses the grid as given, not the fitted one: 4 x 3 values on a 0 x 0 grid make a 4 x
    // 3 mesh that can be read but not written.
    if (HasShape(whole, grid.m(), grid.n()))
        access.Grant(whole);
    else
        access.Deny(HVMesh2D::DoubleData());
}

HVMutableDoubleMesh2D &HVMutableDoubleMesh2D::operator=(double value)
{
    DoubleData() = value;
    return *this;
}

HVMutableDoubleMesh2D HVMutableDoubleMesh2D::ApplyMask(const HVMask &mask) const
{
    // The writable `DoubleData` is not const, so it is called on a copy; the copy shares the
    // values, and the result therefore writes to those of this mesh.
    return {::ApplyMask(grid, mask), HVMutableDoubleMesh2D(*this).DoubleData()};
}

HVRegion1D ValueRange(const HVMesh2D &mesh)
{
    return WithValues(mesh, [](const auto &values) { return ValueRange(values); });
}

HVRegion2D BoundingBox(const HVMesh2D &mesh)
{
    return BoundingBox(mesh.Grid());
}

HVMesh2D ApplyMask(const HVMesh2D &mesh, const HVMask &mask)
{
    if (!HasSizesOf(mesh.Grid(), mask) || mask.o() != 1) {
        HVErrorMessage("ApplyMask(HVMesh2D,HVMask)", "Incompatible mask size.");
        return mesh;
    }
    return WithGrid(mesh, ApplyMask(mesh.Grid(), mask));
}

HVMutableDoubleMesh2D ApplyMask(const HVMutableDoubleMesh2D &mesh, const HVMask &mask)
{
    return mesh.ApplyMask(mask);
}

HVMesh2D RemoveMask(const HVMesh2D &mesh)
{
    return WithGrid(mesh, RemoveMask(mesh.Grid()));
}

HVMesh2D ConvertToDouble(const HVMesh2D &mesh)
{
    return mesh.DoublePrecision() ? mesh : HVMesh2D(mesh.Grid(), ConvertToDouble(mesh.FloatData()));
}

HVMesh2D ConvertToFloat(const HVMesh2D &mesh)
{
    return mesh.FloatPrecision() ? mesh : HVMesh2D(mesh.Grid(), ConvertToFloat(mesh.DoubleData()));
}

HVMutableDoubleMesh2D Copy(const HVMesh2D &mesh)
{
    return {mesh.Grid(),
            mesh.FloatPrecision() ? ConvertToDouble(mesh.FloatData()) : mesh.DoubleData().Copy()};
}

void Read(const HVDataStorage &storage, const std::string &name, HVMesh2D &mesh)
{
    mesh = WithSavedValues(storage, name, [&](const auto &values) {
        if (values.o() <= 1)
            return OnSavedGrid<HVMesh2D, HVMesh2DGrid>(storage, name, values);
        HVErrorMessage("Read(HVMesh2D)", "Can not read a three dimensional array.");
        return HVMesh2D();
    });
}

void Write(HVDataStorage &storage, const std::string &name, const HVMesh2D &mesh)
{
    WriteGuarded([&] {
        Write(storage, name + "_bbox2D", BoundingBox(mesh));
        WriteUniformMesh(storage, name, mesh);
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVMesh2D &mesh)
{
    WriteTagged(storage, name, mesh, "2D Mesh");
}
