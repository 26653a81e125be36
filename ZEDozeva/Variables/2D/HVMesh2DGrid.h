#pragma once

#include <ZEDozeva/Variables/2D/HVRegion2D.h>
#include <ZEDozeva/Variables/Support/HVAxis.h>
#include <ZEDozeva/Variables/Support/HVMask.h>

/// The points (origin.x + i·dx, origin.y + j·dy) for i below m and j below n, and perhaps a mask
/// that selects some of them.
///
/// If one size is 0, so is the other; such a grid only says where values will lie. A negative size
/// or a step that is not positive is reported and gives the default grid.
class HVMesh2DGrid {
public:
    static constexpr int kRank = 2;

    /// The only grid for which `IsEmpty` is true: 0 x 0, at (0, 0), with steps of 1.
    HVMesh2DGrid() = default;
    HVMesh2DGrid(int m, int n);
    HVMesh2DGrid(const HVPoint2D &origin, double h);
    HVMesh2DGrid(const HVPoint2D &origin, double dx, double dy);
    HVMesh2DGrid(const HVPoint2D &origin, double dx, double dy, int m, int n);
    /// The sizes are those of the mask, which is two-dimensional. The steps are not checked.
    HVMesh2DGrid(const HVPoint2D &origin, double dx, double dy, const HVMask &mask);

    int m() const { return axes[0].size; }
    int n() const { return axes[1].size; }
    HVPoint2D Origin() const { return {axes[0].origin, axes[1].origin}; }
    double dx() const { return axes[0].step; }
    double dy() const { return axes[1].step; }
    const HVDetail::Axes<kRank> &Axes() const { return axes; }

    bool MaskDefined() const { return maskDefined; }
    /// Reports if there is none.
    HVMask Mask() const;

    bool IsEmpty() const { return isEmpty; }
    /// At (0, 0), with steps of 1 and without a mask.
    bool IsStandard() const;

    void pinfo() const;

private:
    HVMesh2DGrid(const HVDetail::Axes<kRank> &given, const char *location);

    HVDetail::Axes<kRank> axes;
    HVMask mask;
    bool maskDefined = false;
    bool isEmpty = true;
};

/// Compares exactly. `IsEmpty` is not compared.
bool operator==(const HVMesh2DGrid &a, const HVMesh2DGrid &b);
bool SameExceptForMask(const HVMesh2DGrid &a, const HVMesh2DGrid &b);

/// The result has the sizes of the mask.
HVMesh2DGrid ApplyMask(const HVMesh2DGrid &grid, const HVMask &mask);
HVMesh2DGrid RemoveMask(const HVMesh2DGrid &grid);

/// These three drop the mask.
HVMesh2DGrid ChangeSize(const HVMesh2DGrid &grid, int m, int n);
HVMesh2DGrid CellCenters(const HVMesh2DGrid &grid);
/// The points inside the region, give or take 1e-10 steps; its `isSet` is not looked at. Where
/// there are none, the result is 0 x 0 or the default grid.
HVMesh2DGrid Crop(const HVMesh2DGrid &grid, const HVRegion2D &region);

/// Ignores the mask.
HVRegion2D BoundingBox(const HVMesh2DGrid &grid);

void Read(const HVDataStorage &storage, const std::string &name, HVMesh2DGrid &grid);
void Write(HVDataStorage &storage, const std::string &name, const HVMesh2DGrid &grid);
/// Only the origin and the steps; they read back as a 0 x 0 grid.
void WriteNoSize(HVDataStorage &storage, const std::string &name, const HVMesh2DGrid &grid);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVMesh2DGrid &grid);

namespace HVDetail {

/// "4x3 mesh, origin = (0,0), h = 1" for the noun " mesh".
std::string Summary(const HVMesh2DGrid &grid, const char *noun);

} // namespace HVDetail
