/*
 * Describes a uniform grid by an origin, a step and a size on each of three axes, with an optional
 * mask. The constructors that take sizes or a mask check the axes before storing them, so rejected
 * input leaves the default grid. Masking, resizing and cropping build a new grid through these
 * constructors and leave their argument unchanged. Cropping also yields the number of points
 * skipped on each axis, with which a mesh can cut its values to match.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/3D/HVMesh3DGrid.h>
#include <ZEDozeva/Variables/Support/HVUniformGrid.h>

#include <cmath>
#include <sstream>

using namespace HVDetail;

namespace {

/// Both are fractions of a grid step.
constexpr double kCropTolerance = 1e-6;
constexpr double kOriginTolerance = 1e-6;

HVMesh3DGrid GridOn(const Axes<3> &axes)
{
    const auto &[x, y, z] = axes;
    return {{x.origin, y.origin, z.origin}, x.step, y.step, z.step, x.size, y.size, z.size};
}

bool NearlyEqual(const Axis &a, const Axis &b)
{
    // With a step of 0.5, origins 0 and 4e-7 are equal but 0 and 8e-7 are not, so equality does
    // not carry over from pair to pair. The negated test also accepts a NaN difference, such as
    // that of two infinite origins.
    return a.size == b.size && a.step == b.step &&
           !(std::abs(a.origin - b.origin) > kOriginTolerance * a.step);
}

} // namespace

HVMesh3DGrid::HVMesh3DGrid(const HVDetail::Axes<kRank> &given, const char *location)
{
    if (!AreValid(given, location))
        return;
    axes = given;
    // Brings 4 x 0 x 2 to 0 x 0 x 0. Code that tests m alone for a grid without points relies on
    // this.
    CollapseIfFlat(axes);
    // Holds for sizes of 0 too: a grid built as 0 x 0 x 0 is not IsEmpty, which is why functions
    // below test m() for 0.
    isEmpty = false;
}

HVMesh3DGrid::HVMesh3DGrid(int m, int n, int o)
    : HVMesh3DGrid({Axis{.size = m}, Axis{.size = n}, Axis{.size = o}}, "HVMeshGrid(m,n)")
{}

HVMesh3DGrid::HVMesh3DGrid(const HVPoint3D &origin, double dx, double dy, double dz, int m, int n,
                           int o)
    : HVMesh3DGrid({Axis{origin.x, dx, m}, Axis{origin.y, dy, n}, Axis{origin.z, dz, o}},
                   "HVMesh3DGrid(origin,dx,dy,dz,m,n,o)")
{}

HVMesh3DGrid::HVMesh3DGrid(const HVPoint3D &origin, double dx, double dy, double dz,
                           const HVMask &mask)
{
    const HVDetail::Axes<kRank> given = {Axis{origin.x, dx, mask.m()}, Axis{origin.y, dy, mask.n()},
                                         Axis{origin.z, dz, mask.o()}};
    if (!AreValid(given, "HVMesh3DGrid(origin,dx,dy,dz,mask)"))
        return;
    axes = given;
    this->mask = mask;
    // The flag is needed because a grid without a mask still holds a default HVMask object, which
    // Mask() returns after its report.
    maskDefined = true;
    isEmpty = false;
}

HVMask HVMesh3DGrid::Mask() const
{
    if (!maskDefined)
        HVErrorMessage("HVMesh3DGrid::Mask", "Mask is not defined");
    return mask;
}

bool HVMesh3DGrid::IsStandard() const
{
    return std::ranges::all_of(axes, &Axis::IsStandard);
}

void HVMesh3DGrid::pinfo() const
{
    PrintLine(Summary(*this), MaskSummary(*this));
}

std::string HVDetail::Summary(const HVMesh3DGrid &grid)
{
    const auto &[x, y, z] = grid.Axes();
    std::ostringstream out;
    out << "Size = " << x.size << " x " << y.size << " x " << z.size << ", ";
    out << "Origin = (" << x.origin << "," << y.origin << "," << z.origin << "), ";
    if (x.step == y.step && x.step == z.step)
        out << "h = " << x.step;
    else
        out << "dx = " << x.step << ", dy = " << y.step << ", dz = " << z.step;
    return out.str();
}

bool operator==(const HVMesh3DGrid &a, const HVMesh3DGrid &b)
{
    return std::ranges::equal(a.Axes(), b.Axes(), NearlyEqual) && SameMask(a, b);
}

HVMesh3DGrid ApplyMask(const HVMesh3DGrid &grid, const HVMask &mask)
{
    return {grid.Origin(), grid.dx(), grid.dy(), grid.dz(), mask};
}

HVMesh3DGrid RemoveMask(const HVMesh3DGrid &grid)
{
    // GridOn passes on the axes alone, and that is what drops the mask.
    return GridOn(grid.Axes());
}

HVMesh3DGrid ChangeSize(const HVMesh3DGrid &grid, int m, int n, int o)
{
    return {grid.Origin(), grid.dx(), grid.dy(), grid.dz(), m, n, o};
}

GridBlock HVDetail::BlockInside(const HVMesh3DGrid &grid, const HVRegion3D &box)
{
    // A copy, because CropAxes narrows the axes in place and fills in `skipped`. For 10 points
    // from 0 in steps of 0.5 and a box from 1.2 to 3, the axis becomes 4 points from 1.5, with 3
    // skipped.
    Axes<3> axes = grid.Axes();
    CropWindow windows[] = {{box.xmin, box.xmax}, {box.ymin, box.ymax}, {box.zmin, box.zmax}};
    if (grid.IsEmpty() || !CropAxes(axes, windows, kCropTolerance))
        return {};
    return {GridOn(axes), windows[0].skipped, windows[1].skipped, windows[2].skipped};
}

HVMesh3DGrid Crop(const HVMesh3DGrid &grid, const HVRegion3D &box)
{
    return BlockInside(grid, box).grid;
}

HVRegion3D BoundingBox(const HVMesh3DGrid &grid)
{
    // Without points there is no last point to take. Otherwise the box ends on the last point and
    // not a step beyond it: 4 points from 0 in steps of 0.5 span 0 to 1.5.
    if (grid.m() == 0)
        return {};
    const auto &[x, y, z] = grid.Axes();
    return {grid.Origin(), {x.Last(), y.Last(), z.Last()}};
}

void Read(const HVDataStorage &storage, const std::string &name, HVMesh3DGrid &grid)
{
    grid = ReadUniformGrid(storage, name, "HVMesh3DGrid", GridOn);
}

void Write(HVDataStorage &storage, const std::string &name, const HVMesh3DGrid &grid)
{
    WriteGuarded([&] {
        // With sizes of 0 the entry is left out, and what remains is the form that WriteNoSize
        // gives.
        if (grid.m() != 0)
            Write(storage, name + "_size", Column({grid.m(), grid.n(), grid.o()}));
        WriteMaskOf(storage, name + "_mask", grid);
        WriteNoSize(storage, name, grid);
    });
}

void WriteNoSize(HVDataStorage &storage, const std::string &name, const HVMesh3DGrid &grid)
{
    const auto &[x, y, z] = grid.Axes();
    // Three origins, then three steps. Another order would make grids that are already saved read
    // back wrongly.
    Write(storage, name, Column({x.origin, y.origin, z.origin, x.step, y.step, z.step}));
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVMesh3DGrid &grid)
{
    WriteTagged(storage, name, grid, "3D Mesh Grid");
}
