/*
 * Builds a 3D grid from three coordinate arrays, each either full or short, that is, holding a
 * single run along its own axis. The constructors go through `TakeIfValid`, which takes all three
 * arrays or none; the `Full...Array` methods spread short arrays over the whole grid on request.
 * Comparing, bounding and saving work on the arrays as they are held. The mask is optional and is
 * saved as its intervals.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/1D/HVRegion1D.h>
#include <ZEDozeva/Variables/3D/HVStructuredGrid3D.h>
#include <ZEDozeva/Variables/Support/HVLattice.h>
#include <ZEDozeva/Variables/Support/HVMaskedGrid.h>

using namespace HVDetail;

namespace {

/// `isShort` says that the array has size 1 across its own axis. It is then always copied, even on
/// a grid that is only one point thick there.
HVFloatArray FullArray(const HVStructuredGrid3D &grid, const HVFloatArray &coordinates,
                       bool isShort)
{
    // The shape alone cannot decide: on a 4 x 1 x 1 grid a short X is 4 x 1 x 1 as well, so
    // `isShort` is needed to force the copy.
    if (!isShort && SameShape(coordinates, grid))
        return coordinates;
    return Lattice{grid.m(), grid.n(), grid.o()}.Spread(coordinates);
}

} // namespace

HVStructuredGrid3D::HVStructuredGrid3D(const HVFloatArray &X, const HVFloatArray &Y,
                                       const HVFloatArray &Z)
{
    TakeIfValid(X, Y, Z, "HVStructuredGrid3D(X,Y,Z)");
}

HVStructuredGrid3D::HVStructuredGrid3D(const HVFloatArray &X, const HVFloatArray &Y,
                                       const HVFloatArray &Z, const HVMask &mask)
{
    const char *location = "HVStructuredGrid3D(X,Y,Z,Mask)";
    // The coordinates must be in place first, because the mask is checked against the size of this
    // grid.
    if (TakeIfValid(X, Y, Z, location))
        this->mask = Lattice{m(), n(), o()}.Checked(mask, location);
}

bool HVStructuredGrid3D::TakeIfValid(const HVFloatArray &X, const HVFloatArray &Y,
                                     const HVFloatArray &Z, const char *location)
{
    // Each size is read from the array that runs along that axis: X of 4 x 1 x 1, Y of 1 x 5 x 1
    // and Z of 1 x 1 x 6 make a 4 x 5 x 6 lattice.
    const Lattice lattice{X.m(), Y.n(), Z.o()};
    // No points is not an error: the grid stays empty and nothing is reported.
    if (lattice.IsEmpty())
        return false;
    // Tested before the first assignment, so a failure cannot leave a grid with only some of its
    // arrays.
    if (!lattice.Takes(X) || !lattice.Takes(Y) || !lattice.Takes(Z))
        return Fail(location, "Invalid array sizes.");
    x = X;
    y = Y;
    z = Z;
    return true;
}

HVFloatArray HVStructuredGrid3D::FullXArray() const
{
    // X runs along m, so a single column marks its short form.
    return FullArray(*this, x, x.n() == 1);
}

HVFloatArray HVStructuredGrid3D::FullYArray() const
{
    return FullArray(*this, y, y.m() == 1);
}

HVFloatArray HVStructuredGrid3D::FullZArray() const
{
    // Z runs along the third axis, so its short form has one row. A full Z on a 1 x 5 x 6 grid has
    // one row too, and then also goes through `Spread`.
    return FullArray(*this, z, z.m() == 1);
}

void HVStructuredGrid3D::pinfo() const
{
    PrintLine(m(), " x ", n(), " x ", o(), MaskSummary(*this));
}

HVMutableStructuredGrid3D::HVMutableStructuredGrid3D(const HVMutableFloatArray &X,
                                                     const HVMutableFloatArray &Y,
                                                     const HVMutableFloatArray &Z)
    : HVStructuredGrid3D(X, Y, Z)
{
    // The arrays are taken together or not at all, so an empty x means that the base constructor
    // kept none of them and there is nothing to grant access to.
    if (x.IsEmpty())
        return;
    accessX.Grant(X);
    accessY.Grant(Y);
    accessZ.Grant(Z);
}

bool operator==(const HVStructuredGrid3D &a, const HVStructuredGrid3D &b)
{
    // Masks are left out: grids with equal coordinates but different masks compare equal.
    return a.X() == b.X() && a.Y() == b.Y() && a.Z() == b.Z();
}

HVRegion3D BoundingBox(const HVStructuredGrid3D &grid)
{
    // A short array holds the same values as its spread form, so the ranges can be taken without
    // building the full arrays. The mask is not consulted, so masked parts count towards the box.
    const HVRegion1D x = ValueRange(grid.X());
    const HVRegion1D y = ValueRange(grid.Y());
    const HVRegion1D z = ValueRange(grid.Z());
    if (!x.isSet || !y.isSet || !z.isSet)
        return {};
    return {{x.minimum, y.minimum, z.minimum}, {x.maximum, y.maximum, z.maximum}};
}

void Read(const HVDataStorage &storage, const std::string &name, HVStructuredGrid3D &grid)
{
    const std::string resolved = storage.ResolveName(name);
    const HVIntArray intervals = storage.ReadIntArray(resolved);
    const HVFloatArray x = storage.ReadFloatArray(resolved + "_X");
    const HVFloatArray y = storage.ReadFloatArray(resolved + "_Y");
    const HVFloatArray z = storage.ReadFloatArray(resolved + "_Z");
    // The intervals sit under the plain name, and none of them means no mask. They do not carry
    // the grid's size, so the mask gets it from x, y and z by the same rule as in `TakeIfValid`.
    if (intervals.IsEmpty())
        grid = {x, y, z};
    else
        grid = {x, y, z, HVMask(intervals, x.m(), y.n(), z.o())};
}

void Write(HVDataStorage &storage, const std::string &name, const HVStructuredGrid3D &grid)
{
    WriteGuarded([&] {
        Write(storage, name + "_bbox3D", BoundingBox(grid));
        Write(storage, name + "_X", grid.X());
        Write(storage, name + "_Y", grid.Y());
        Write(storage, name + "_Z", grid.Z());
        Write(storage, name, grid.Mask().Intervals());
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVStructuredGrid3D &grid)
{
    WriteTagged(storage, name, grid, "3D Structured Grid");
}
