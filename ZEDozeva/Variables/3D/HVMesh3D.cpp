/*
 * Pairs a grid with an array of floats or doubles and keeps their sizes in agreement. The
 * constructors fit the grid to the values; later operations either put another grid over the
 * shared values, as for masks, or build new values for a matching grid, as for differences and
 * crops. Work that does not depend on the precision goes through WithValues with a generic lambda.
 * The writable mesh also carries an access record, granted or denied at construction, that its
 * FloatData consults.
 */
#include <ZEDozeva/Arrays/HVArrayConversion.h>
#include <ZEDozeva/Arrays/HVArrayOperators.h>
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/3D/HVMesh3D.h>
#include <ZEDozeva/Variables/Support/HVUniformMesh.h>

using namespace HVDetail;

// In the initialisers `values` is the argument. The grid is declared first and so is built first,
// when the member of that name does not exist yet.
HVMesh3D::HVMesh3D(const HVMesh3DGrid &grid, const HVFloatArray &values)
    : grid(values.IsEmpty() ? HVMesh3DGrid() : FittedTo(grid, values)), values(values)
{}

HVMesh3D::HVMesh3D(const HVMesh3DGrid &grid, const HVDoubleArray &values)
    : grid(values.IsEmpty() ? HVMesh3DGrid() : FittedTo(grid, values)), values(values)
{}

void HVMesh3D::pinfo() const
{
    if (IsEmpty())
        return PrintLine("Empty.");
    PrintLine(Summary(grid), PrecisionSummary(*this), MaskSummary(grid));
}

HVMutableFloatMesh3D::HVMutableFloatMesh3D(const HVMesh3DGrid &grid)
{
    const HVMutableFloatArray fresh(grid.m(), grid.n(), grid.o());
    // A refused allocation has a length other than m x n x o. Returning before the grid is stored
    // leaves the empty mesh, not a grid without values.
    if (ElementCount(grid.m(), grid.n(), grid.o()) != fresh.Length())
        return; // too large, as the array has reported
    this->grid = grid;
    values = fresh;
    access.Grant(fresh);
}

HVMutableFloatMesh3D::HVMutableFloatMesh3D(const HVMesh3DGrid &grid,
                                           const HVMutableFloatArray &values)
    : HVMesh3D(grid, values)
{
    // This `grid` is the argument, not the member that the base class has already fitted to the
    // values. Testing the member would hide that a resize took place.
    if (HasSizesOf(grid, values))
        access.Grant(values);
    else
        access.Deny(values);
}

void HVMutableFloatMesh3D::SetMask(const HVMask &mask)
{
    // ApplyMask takes the sizes from the mask, so without this test the grid could stop matching
    // the values.
    if (!HasSizesOf(grid, mask))
        return HVErrorMessage("HVMutableFloatMesh3D::SetMask", "Incompatible mask size");
    grid = ApplyMask(grid, mask);
}

double Minimum(const HVMesh3D &mesh)
{
    return WithValues(mesh, [](const auto &values) -> double { return Minimum(values); });
}

double Maximum(const HVMesh3D &mesh)
{
    return WithValues(mesh, [](const auto &values) -> double { return Maximum(values); });
}

HVRegion1D ValueRange(const HVMesh3D &mesh)
{
    return WithValues(mesh, [](const auto &values) { return ValueRange(values); });
}

HVRegion3D BoundingBox(const HVMesh3D &mesh)
{
    return BoundingBox(mesh.Grid());
}

HVMesh3D operator-(const HVMesh3D &a, const HVMesh3D &b)
{
    const char *location = "HVMesh3D-HVMesh3D";
    // Grid equality takes in origins, steps and masks besides the sizes, so meshes of the same
    // size can still be refused here.
    if (a.Grid() != b.Grid()) {
        HVErrorMessage(location, "The grids have different dimensions");
        return {};
    }
    if (a.DoublePrecision() != b.DoublePrecision()) {
        HVErrorMessage(
            location,
            "Both meshes need to be double or float, use ConvertToFloat or ConvertToDouble first");
        return {};
    }
    return a.DoublePrecision() ? HVMesh3D(a.Grid(), a.DoubleData() - b.DoubleData())
                               : HVMesh3D(a.Grid(), a.FloatData() - b.FloatData());
}

HVMesh3D Crop(const HVMesh3D &mesh, const HVRegion3D &box)
{
    if (box.Contains(BoundingBox(mesh)))
        return mesh;
    const GridBlock block = BlockInside(mesh.Grid(), box);
    const HVMesh3DGrid &grid = block.grid;
    // A grid with one size of 0 has them all at 0, so m alone tells whether any point is left.
    if (grid.m() == 0)
        return {};
    return WithValues(mesh, [&](const auto &values) {
        // The arguments are pairs of first index and count. If x runs over 0, 1, ... 9 and the box
        // over 2.5 to 6, block.i is 3 and grid.m() is 4, which picks the values at 3, 4, 5 and 6.
        return HVMesh3D(grid,
                        SubArray(values, block.i, grid.m(), block.j, grid.n(), block.k, grid.o()));
    });
}

HVMesh3D ApplyMask(const HVMesh3D &mesh, const HVMask &mask)
{
    if (!HasSizesOf(mesh.Grid(), mask)) {
        HVErrorMessage("ApplyMask(HVMesh3D,HVMask)", "Incompatible mask size.");
        return mesh;
    }
    return WithGrid(mesh, ApplyMask(mesh.Grid(), mask));
}

HVMesh3D RemoveMask(const HVMesh3D &mesh)
{
    return WithGrid(mesh, RemoveMask(mesh.Grid()));
}

HVMesh3D ConvertToDouble(const HVMesh3D &mesh)
{
    return mesh.DoublePrecision() ? mesh : HVMesh3D(mesh.Grid(), ConvertToDouble(mesh.FloatData()));
}

HVMesh3D ConvertToFloat(const HVMesh3D &mesh)
{
    return mesh.FloatPrecision() ? mesh : HVMesh3D(mesh.Grid(), ConvertToFloat(mesh.DoubleData()));
}

HVMutableFloatMesh3D MutableCopy(const HVMesh3D &mesh)
{
    // The grid goes along with its mask. For doubles, FloatData reports and gives an empty array,
    // from which the constructor makes the empty mesh.
    return {mesh.Grid(), mesh.FloatData().Copy()};
}

void Read(const HVDataStorage &storage, const std::string &name, HVMesh3D &mesh)
{
    mesh = WithSavedValues(storage, name, [&](const auto &values) {
        return OnSavedGrid<HVMesh3D, HVMesh3DGrid>(storage, name, values);
    });
}

void Write(HVDataStorage &storage, const std::string &name, const HVMesh3D &mesh)
{
    WriteGuarded([&] {
        Write(storage, name + "_bbox3D", BoundingBox(mesh));
        WriteUniformMesh(storage, name, mesh);
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVMesh3D &mesh)
{
    WriteTagged(storage, name, mesh, "3D Mesh");
}
