/*
 * Keeps values for just the points that a mask selects, and moves them between such lists and full
 * meshes. `WalkMask` does the pairing of grid points with list entries, but it gets bare pointers,
 * so grids, precision and lengths have to be settled before each call. `CopyValues` and the
 * product with a full mesh leave part of this to `UpdateFrom`; the subtraction from a full mesh
 * does its own tests, because there the full side is written. A mask without points is a valid
 * case with an empty list, and loading treats it separately.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/2D/HVMesh2DBanded.h>
#include <ZEDozeva/Variables/Support/HVMaskValues.h>
#include <ZEDozeva/Variables/Support/HVUniformGrid.h>

using namespace HVDetail;

namespace {

constexpr const char *kNeedsMask = "Mask needs to be defined for the grid.";
constexpr const char *kNotWritable = "The mesh is not writable.";

/// What is wrong with values that are not empty, or null.
const char *FaultOf(const HVMesh2DGrid &grid, const HVDoubleArray &values)
{
    // This test has to come first, as `Mask` reports an error of its own on a grid without one.
    if (!grid.MaskDefined())
        return kNeedsMask;
    // A 2 x 3 array has m 2 and length 6 and is refused; a column of 6 goes on to the next test,
    // which needs a mask of 6 points.
    if (values.m() != values.Length())
        return "Array needs to be a list of numbers.";
    if (values.Length() != grid.Mask().NumberOfPoints())
        return "Invalid number of points in array.  Needs to equal mask.NumberOfPoints().";
    return nullptr;
}

bool ShareGrid(const HVMesh2DBanded &a, const HVMesh2DBanded &b, const std::string &symbol)
{
    // Equality includes the mask. Two masks with the same number of points would give lists of
    // equal length whose entries belong to different places.
    return a.Grid() == b.Grid() ||
           Fail("HVMutableMesh2DBanded" + symbol + "HVMesh2DBanded", "Incompatiable grids");
}

/// Calls `update(fullValue, bandedValue)` at each point of the mask. The sizes of the grids agree.
template <class Update>
void UpdateFrom(const HVMesh2D &mesh, HVMutableMesh2DBanded &banded, const char *location,
                Update update)
{
    if (banded.IsEmpty())
        return; // no point to visit
    // For a mesh of floats this call makes the report, so the return below adds none.
    const HVDoubleArray &full = mesh.DoubleData();
    if (mesh.FloatPrecision())
        return;
    HVMutableDoubleArray &list = banded.Data();
    // The length is compared with the mask because `WalkMask` could not notice a list that is too
    // short.
    if (!banded.Grid().MaskDefined() || list.Length() != banded.Grid().Mask().NumberOfPoints())
        return HVErrorMessage(location, kNotWritable);
    WalkMask(banded.Grid().Mask(), full.Pointer(), list.Pointer(), update);
}

} // namespace

HVMesh2DBanded::HVMesh2DBanded(const HVMesh2DGrid &grid, const HVDoubleArray &values)
{
    if (values.IsEmpty())
        return;
    if (const char *fault = FaultOf(grid, values)) {
        HVErrorMessage("HVMesh2DBanded(grid,values)", fault);
        return;
    }
    // Both members are set only once the values have passed, so a refused mesh has the default
    // grid as well as no values.
    this->grid = grid;
    data = values;
}

void HVMesh2DBanded::pinfo() const
{
    if (IsEmpty())
        return PrintLine("Empty.");
    PrintLine(Summary(grid, " banded mesh"), MaskSummary(grid));
}

HVMutableMesh2DBanded::HVMutableMesh2DBanded(const HVMesh2DGrid &grid)
{
    if (!grid.MaskDefined()) {
        HVErrorMessage("HVMesh2DBanded(grid)", kNeedsMask);
        return;
    }
    const int count = grid.Mask().NumberOfPoints();
    const HVMutableDoubleArray fresh(count);
    // For a mask without points both numbers are 0 and the grid is kept, although `IsEmpty` is
    // true. The constructor that takes values would drop the grid in that case.
    if (fresh.Length() != count)
        return; // no memory, as the array has reported
    this->grid = grid;
    data = fresh;
    access.Grant(fresh);
}

HVMutableMesh2DBanded::HVMutableMesh2DBanded(const HVMesh2DGrid &grid,
                                             const HVMutableDoubleArray &values)
    : HVMesh2DBanded(grid, values)
{
    // The base is empty if it refused the values, and then there is nothing to give access to.
    if (!IsEmpty())
        access.Grant(values);
}

HVMutableMesh2DBanded &HVMutableMesh2DBanded::operator=(double value)
{
    Data() = value;
    return *this;
}

void HVMutableMesh2DBanded::operator+=(const HVMesh2DBanded &other)
{
    if (ShareGrid(*this, other, "+="))
        Data() += other.Data();
}

void HVMutableMesh2DBanded::operator-=(const HVMesh2DBanded &other)
{
    if (ShareGrid(*this, other, "-="))
        Data() -= other.Data();
}

void HVMutableMesh2DBanded::operator*=(const HVMesh2DBanded &other)
{
    if (ShareGrid(*this, other, "*="))
        Data() *= other.Data();
}

HVRegion1D ValueRange(const HVMesh2DBanded &banded)
{
    return ValueRange(banded.Data());
}

HVRegion2D BoundingBox(const HVMesh2DBanded &banded)
{
    return BoundingBox(banded.Grid());
}

HVMutableMesh2DBanded ConvertToBanded(const HVMesh2D &mesh)
{
    if (!mesh.Grid().MaskDefined()) {
        HVErrorMessage("ConvertToBanded(HVMesh2D)", "The mesh needs to have a mask defined");
        return {};
    }
    const HVDoubleArray &full = mesh.DoubleData();
    // Covers a mesh of floats too: `DoubleData` has reported it and given the empty array.
    if (full.IsEmpty())
        return {};

    const HVMask &mask = mesh.Grid().Mask();
    HVMutableDoubleArray list(mask.NumberOfPoints());
    // The list is empty for a mask without points. Its pointer is then not used, and the
    // constructor below returns an empty mesh on the default grid.
    if (list.NotEmpty())
        WalkMask(mask, full.Pointer(), list.Pointer(), [](double from, double &to) { to = from; });
    return {mesh.Grid(), list};
}

HVMutableDoubleMesh2D ConvertToFull(const HVMesh2DBanded &banded)
{
    // Such a mesh has no values, since the constructors refuse a grid without a mask.
    if (!banded.Grid().MaskDefined())
        return {};
    return {banded.Grid(), ExpandMaskValues(banded.Grid().Mask(), banded.Data())};
}

void CopyValues(HVMutableMesh2DBanded &into, const HVMesh2D &from)
{
    const char *location = "CopyValues(HVMesh2D,HVMesh2DBanded)";
    // A source with a mask must match in everything. One without a mask only has to pass the next
    // test, which compares origins, steps and sizes.
    if (from.Grid().MaskDefined() && from.Grid() != into.Grid())
        return HVErrorMessage(location, "Grid needs to be the same");
    if (!SameExceptForMask(from.Grid(), into.Grid()))
        return HVErrorMessage(location, "Not defined on the same region of space");
    if (!from.DoublePrecision())
        return HVErrorMessage(location, "The mesh needs to be double precision.");
    UpdateFrom(from, into, location, [](double value, double &to) { to = value; });
}

void operator*=(HVMutableMesh2DBanded &banded, const HVMesh2D &mesh)
{
    const char *location = "HVMutableMesh2DBanded*=HVMesh2D";
    if (!SameExceptForMask(banded.Grid(), mesh.Grid()))
        return HVErrorMessage(location, "Incompatible grids");
    UpdateFrom(mesh, banded, location, [](double factor, double &to) { to *= factor; });
}

void operator-=(HVMutableDoubleMesh2D &full, const HVMesh2DBanded &banded)
{
    const char *location = "HVMutableDoubleMesh2D-=HVMesh2DBand";
    if (full.Grid() != banded.Grid())
        return HVErrorMessage(location, "Incompatible grids");
    // Must come before `Mask` is used: two equal grids without masks get past the comparison
    // above, and the banded mesh is then empty.
    if (banded.IsEmpty())
        return; // no point to visit
    // The precision is asked first because `DoubleData` would report floats itself, and there
    // would be two messages.
    if (!full.DoublePrecision() || full.DoubleData().IsEmpty())
        return HVErrorMessage(location, kNotWritable);
    WalkMask(banded.Grid().Mask(), full.DoubleData().Pointer(), banded.Data().Pointer(),
             [](double &to, double value) { to -= value; });
}

void Read(const HVDataStorage &storage, const std::string &name, HVMesh2DBanded &banded)
{
    const HVDoubleArray values = storage.ReadDoubleArray(name);
    banded = {};
    // An empty list does not prove that nothing was saved. If the mask's "_dom_dim" entry is
    // there, the grid is still read.
    if (values.IsEmpty() && !storage.Contains(name + "_dom_dim"))
        return;

    // `Write` stores no sizes under "_loc", only the origin and the steps.
    const auto unmasked = ReadAs<HVMesh2DGrid>(storage, name + "_loc");
    const HVMesh2DGrid grid = WithSavedMask(storage, name + "_dom", unmasked);
    // The constructor with only a grid is chosen for a mask without points because it keeps the
    // grid.
    if (values.IsEmpty() && grid.MaskDefined() && grid.Mask().NumberOfPoints() == 0)
        banded = HVMutableMesh2DBanded(grid);
    else
        banded = {grid, values};
}

void Write(HVDataStorage &storage, const std::string &name, const HVMesh2DBanded &banded)
{
    WriteGuarded([&] {
        const HVMesh2DGrid &grid = banded.Grid();
        Write(storage, name + "_bbox2D", BoundingBox(banded));
        WriteNoSize(storage, name + "_loc", grid);
        // `Mask` would report an error for a grid without one, so a default mask is written in its
        // place.
        Write(storage, name + "_dom", grid.MaskDefined() ? grid.Mask() : HVMask());
        Write(storage, name, banded.Data());
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVMesh2DBanded &banded)
{
    WriteTagged(storage, name, banded, "2D Mesh");
}
