/*
 * Builds a grid whose row count comes from X and whose column count comes from Y, with an optional
 * mask. Both constructors pass the coordinates through one check, and the mask is looked at only
 * after that. A coordinate that varies along one direction only may stay a single row or column,
 * and is spread to full size on request. In storage the main entry holds the mask's intervals and
 * the coordinates lie beside it.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/1D/HVRegion1D.h>
#include <ZEDozeva/Variables/2D/HVStructuredGrid2D.h>
#include <ZEDozeva/Variables/Support/HVLattice.h>
#include <ZEDozeva/Variables/Support/HVMaskedGrid.h>

using namespace HVDetail;

HVStructuredGrid2D::HVStructuredGrid2D(const HVFloatArray &X, const HVFloatArray &Y)
{
    TakeIfValid(X, Y, "HVStructuredGrid2D(X,Y)");
}

HVStructuredGrid2D::HVStructuredGrid2D(const HVFloatArray &X, const HVFloatArray &Y,
                                       const HVMask &mask)
{
    const char *location = "HVStructuredGrid2D(X,Y,Mask)";
    // The order matters: m() and n() describe this grid only once X and Y are stored.
    if (TakeIfValid(X, Y, location))
        this->mask = Lattice{m(), n()}.Checked(mask, location);
}

bool HVStructuredGrid2D::TakeIfValid(const HVFloatArray &X, const HVFloatArray &Y,
                                     const char *location)
{
    // Leaves the grid empty without a report, and a mask given with it is ignored.
    if (X.IsEmpty() || Y.IsEmpty())
        return false;
    // Each array may have any number of slices.
    if (!Lattice{X.m(), Y.n(), X.o()}.Takes(X) || !Lattice{X.m(), Y.n(), Y.o()}.Takes(Y))
        return Fail(location, "Invalid array sizes.");
    // Stored only after both arrays pass, so a fault in Y does not leave X behind.
    x = X;
    y = Y;
    return true;
}

HVFloatArray HVStructuredGrid2D::FullXArray() const
{
    // With X of 3 x 1 and Y of 1 x 4, the single column is repeated to 3 x 4. An array with more
    // columns is returned as it is.
    return x.n() == 1 ? Lattice{m(), n()}.Spread(x) : x;
}

HVFloatArray HVStructuredGrid2D::FullYArray() const
{
    // The counterpart for Y, where a single row is repeated for each of the m rows.
    return y.m() == 1 ? Lattice{m(), n()}.Spread(y) : y;
}

void HVStructuredGrid2D::pinfo() const
{
    PrintLine(m(), "x", n(), " structured mesh", MaskSummary(*this));
}

bool operator==(const HVStructuredGrid2D &a, const HVStructuredGrid2D &b)
{
    return a.X() == b.X() && a.Y() == b.Y() && SameMask(a, b);
}

HVRegion2D BoundingBox(const HVStructuredGrid2D &grid)
{
    // Each axis is taken from its own array and the mask is not consulted, so masked nodes count
    // too.
    const HVRegion1D x = ValueRange(grid.X());
    const HVRegion1D y = ValueRange(grid.Y());
    // One axis without a range, as in an empty grid, leaves no box at all.
    if (!x.isSet || !y.isSet)
        return {};
    return {{x.minimum, y.minimum}, {x.maximum, y.maximum}};
}

void Read(const HVDataStorage &storage, const std::string &name, HVStructuredGrid2D &grid)
{
    const std::string resolved = storage.ResolveName(name);
    const HVIntArray intervals = storage.ReadIntArray(resolved);
    const HVFloatArray x = storage.ReadFloatArray(resolved + "_X");
    const HVFloatArray y = storage.ReadFloatArray(resolved + "_Y");
    // No intervals means no mask. Otherwise the mask is sized by the rows of X and the columns of
    // Y, the same rule that sizes the grid.
    if (intervals.IsEmpty())
        grid = {x, y};
    else
        grid = {x, y, HVMask(intervals, x.m(), y.n(), 1)};
}

void Write(HVDataStorage &storage, const std::string &name, const HVStructuredGrid2D &grid)
{
    WriteGuarded([&] {
        Write(storage, name + "_bbox2D", BoundingBox(grid));
        Write(storage, name + "_X", grid.X());
        Write(storage, name + "_Y", grid.Y());
        Write(storage, name, grid.Mask().Intervals());
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVStructuredGrid2D &grid)
{
    WriteTagged(storage, name, grid, "2D Structured Grid");
}
