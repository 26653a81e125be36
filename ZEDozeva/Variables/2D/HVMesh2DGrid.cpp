/*
 * Describes a uniform grid by one axis for each direction, with an origin, a step and a size.
 * Constructors that are given steps or sizes, but no mask, lead to a private one that checks the
 * axes; if it refuses them, the grid keeps its default members. Cropping, cell centres and loading
 * work on plain axes and come back through `GridOn`, so their results are checked again and carry
 * no mask from the axes.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/2D/HVMesh2DGrid.h>
#include <ZEDozeva/Variables/Support/HVUniformGrid.h>

#include <sstream>

using namespace HVDetail;

namespace {

constexpr double kCropTolerance = 1e-10;

HVMesh2DGrid GridOn(const Axes<2> &axes)
{
    const auto &[x, y] = axes;
    return {{x.origin, y.origin}, x.step, y.step, x.size, y.size};
}

} // namespace

HVMesh2DGrid::HVMesh2DGrid(const HVDetail::Axes<kRank> &given, const char *location)
{
    // Returning here leaves the default grid, 0 x 0 with steps of 1, whatever was wrong with the
    // axes.
    if (!AreValid(given, location))
        return;
    axes = given;
    CollapseIfFlat(axes);
    // This flag says that a grid was given, not that it has points: a grid made from an origin and
    // a step of 0.5 has m 0, yet `IsEmpty` is false.
    isEmpty = false;
}

HVMesh2DGrid::HVMesh2DGrid(int m, int n)
    : HVMesh2DGrid({Axis{.size = m}, Axis{.size = n}}, "HVMeshGrid(m,n)")
{}

HVMesh2DGrid::HVMesh2DGrid(const HVPoint2D &origin, double h)
{
    if (h <= 0)
        HVErrorMessage("HVMeshGrid(origin,h)",
                       h < 0 ? "Step size is negative." : "Step size is zero.");
    else
        *this = {origin, h, h, 0, 0};
}

HVMesh2DGrid::HVMesh2DGrid(const HVPoint2D &origin, double dx, double dy)
{
    if (dx <= 0 || dy <= 0)
        HVErrorMessage("HVMeshGrid(origin,dx,dy)", "One of the size is negative.");
    else
        *this = {origin, dx, dy, 0, 0};
}

HVMesh2DGrid::HVMesh2DGrid(const HVPoint2D &origin, double dx, double dy, int m, int n)
    : HVMesh2DGrid({Axis{origin.x, dx, m}, Axis{origin.y, dy, n}}, "HVMeshGrid(origin,dx,dy,m,n)")
{}

HVMesh2DGrid::HVMesh2DGrid(const HVPoint2D &origin, double dx, double dy, const HVMask &mask)
{
    if (mask.o() > 1) {
        HVErrorMessage("HVMeshGrid(origin,dx,dy,mask)", "Passing in a 3D Mask.");
        return;
    }
    axes = {Axis{origin.x, dx, mask.m()}, Axis{origin.y, dy, mask.n()}};
    this->mask = mask;
    maskDefined = true;
    isEmpty = false;
}

HVMask HVMesh2DGrid::Mask() const
{
    // The report does not end the call; the default mask is returned after it. Callers therefore
    // ask `MaskDefined` first.
    if (!maskDefined)
        HVErrorMessage("HVMesh2DGrid::Mask", "Mask is not defined");
    return mask;
}

bool HVMesh2DGrid::IsStandard() const
{
    // The sizes play no part, so a 4 x 3 grid made from its sizes alone is standard.
    return std::ranges::all_of(axes, &Axis::IsStandard) && !maskDefined;
}

void HVMesh2DGrid::pinfo() const
{
    PrintLine(Summary(*this, " mesh"), MaskSummary(*this));
}

std::string HVDetail::Summary(const HVMesh2DGrid &grid, const char *noun)
{
    const auto &[x, y] = grid.Axes();
    std::ostringstream out;
    out << x.size << "x" << y.size << noun << ", origin = (" << x.origin << "," << y.origin
        << "), ";
    if (x.step == y.step)
        out << "h = " << x.step;
    else
        out << "dx = " << x.step << ", dy = " << y.step;
    return out.str();
}

bool operator==(const HVMesh2DGrid &a, const HVMesh2DGrid &b)
{
    return SameExceptForMask(a, b) && SameMask(a, b);
}

bool SameExceptForMask(const HVMesh2DGrid &a, const HVMesh2DGrid &b)
{
    return a.Axes() == b.Axes();
}

HVMesh2DGrid ApplyMask(const HVMesh2DGrid &grid, const HVMask &mask)
{
    return {grid.Origin(), grid.dx(), grid.dy(), mask};
}

HVMesh2DGrid RemoveMask(const HVMesh2DGrid &grid)
{
    // Applied to the default grid, this gives one that compares equal to it but whose `IsEmpty` is
    // false.
    return GridOn(grid.Axes());
}

HVMesh2DGrid ChangeSize(const HVMesh2DGrid &grid, int m, int n)
{
    return {grid.Origin(), grid.dx(), grid.dy(), m, n};
}

HVMesh2DGrid CellCenters(const HVMesh2DGrid &grid)
{
    Axes<2> axes = grid.Axes();
    // With origin 0, step 1 and size 4, the centres are 0.5, 1.5 and 2.5. An axis with a single
    // point has no cell and gets size 0, which makes the whole result 0 x 0; the maximum keeps
    // size 0 from becoming -1.
    for (Axis &axis : axes)
        axis = {axis.origin + 0.5 * axis.step, axis.step, std::max(axis.size - 1, 0)};
    return GridOn(axes);
}

HVMesh2DGrid Crop(const HVMesh2DGrid &grid, const HVRegion2D &region)
{
    Axes<2> axes = grid.Axes();
    CropWindow windows[] = {{region.xmin, region.xmax}, {region.ymin, region.ymax}};
    if (grid.IsEmpty() || !CropAxes(axes, windows, kCropTolerance))
        return {};
    return GridOn(axes);
}

HVRegion2D BoundingBox(const HVMesh2DGrid &grid)
{
    // Without points there is no last one to bound the box, so the default region is returned.
    if (grid.m() == 0)
        return {};
    const auto &[x, y] = grid.Axes();
    return {grid.Origin(), {x.Last(), y.Last()}};
}

void Read(const HVDataStorage &storage, const std::string &name, HVMesh2DGrid &grid)
{
    grid = ReadUniformGrid(storage, name, "HVMesh2DGrid", GridOn);
}

void Write(HVDataStorage &storage, const std::string &name, const HVMesh2DGrid &grid)
{
    WriteGuarded([&] {
        // A 0 x 0 grid gets no "_size" entry; its origin and steps are still written below.
        if (grid.m() != 0)
            Write(storage, name + "_size", Column({grid.m(), grid.n()}));
        WriteMaskOf(storage, name + "_mask", grid);
        WriteNoSize(storage, name, grid);
    });
}

void WriteNoSize(HVDataStorage &storage, const std::string &name, const HVMesh2DGrid &grid)
{
    const auto &[x, y] = grid.Axes();
    Write(storage, name, Column({x.origin, y.origin, x.step, y.step}));
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVMesh2DGrid &grid)
{
    WriteTagged(storage, name, grid, "2D Mesh Grid");
}
