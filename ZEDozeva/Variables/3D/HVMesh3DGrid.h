#pragma once

#include <ZEDozeva/Variables/3D/HVRegion3D.h>
#include <ZEDozeva/Variables/Support/HVAxis.h>
#include <ZEDozeva/Variables/Support/HVMask.h>

/// The points origin + (i·dx, j·dy, k·dz) for i below m, j below n and k below o, and perhaps a
/// mask that selects some of them.
///
/// If one size is 0, so are the others; such a grid only says where values will lie. A negative
/// size, or a step that is negative or 0, is reported and gives the default grid; a NaN step is
/// taken as it is.
class HVMesh3DGrid {
public:
    static constexpr int kRank = 3;

    /// The only grid for which `IsEmpty` is true: 0 x 0 x 0, at (0, 0, 0), with steps of 1.
    HVMesh3DGrid() = default;
    HVMesh3DGrid(int m, int n, int o);
    HVMesh3DGrid(const HVPoint3D &origin, double dx, double dy, double dz, int m, int n, int o);
    /// The sizes are those of the mask.
    HVMesh3DGrid(const HVPoint3D &origin, double dx, double dy, double dz, const HVMask &mask);

    int m() const { return axes[0].size; }
    int n() const { return axes[1].size; }
    int o() const { return axes[2].size; }
    HVPoint3D Origin() const { return {axes[0].origin, axes[1].origin, axes[2].origin}; }
    double dx() const { return axes[0].step; }
    double dy() const { return axes[1].step; }
    double dz() const { return axes[2].step; }
    const HVDetail::Axes<kRank> &Axes() const { return axes; }

    bool MaskDefined() const { return maskDefined; }
    /// Reports if there is none.
    HVMask Mask() const;

    bool IsEmpty() const { return isEmpty; }
    /// At (0, 0, 0) and with steps of 1. Unlike in two dimensions, a mask makes no difference.
    bool IsStandard() const;

    void pinfo() const;

private:
    HVMesh3DGrid(const HVDetail::Axes<kRank> &given, const char *location);

    HVDetail::Axes<kRank> axes;
    HVMask mask;
    bool maskDefined = false;
    bool isEmpty = true;
};

/// The origins may differ by 1e-6 steps; all else is exact. `IsEmpty` is not compared.
bool operator==(const HVMesh3DGrid &a, const HVMesh3DGrid &b);

/// The result has the sizes of the mask.
HVMesh3DGrid ApplyMask(const HVMesh3DGrid &grid, const HVMask &mask);
HVMesh3DGrid RemoveMask(const HVMesh3DGrid &grid);

/// These two drop the mask.
HVMesh3DGrid ChangeSize(const HVMesh3DGrid &grid, int m, int n, int o);
/// The points inside the box, give or take 1e-6 steps; its `isSet` is not looked at. Where there
/// are none, the result has sizes of 0 or is the default grid.
HVMesh3DGrid Crop(const HVMesh3DGrid &grid, const HVRegion3D &box);

/// Ignores the mask.
HVRegion3D BoundingBox(const HVMesh3DGrid &grid);

void Read(const HVDataStorage &storage, const std::string &name, HVMesh3DGrid &grid);
void Write(HVDataStorage &storage, const std::string &name, const HVMesh3DGrid &grid);
/// Only the origin and the steps; they read back as a grid with sizes of 0.
void WriteNoSize(HVDataStorage &storage, const std::string &name, const HVMesh3DGrid &grid);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVMesh3DGrid &grid);

namespace HVDetail {

/// The result of `Crop`, and the indices that its first point has in the whole grid.
struct GridBlock {
    HVMesh3DGrid grid;
    int i = 0;
    int j = 0;
    int k = 0;
};
GridBlock BlockInside(const HVMesh3DGrid &grid, const HVRegion3D &box);

/// "Size = 4 x 3 x 2, Origin = (0,0,0), h = 1".
std::string Summary(const HVMesh3DGrid &grid);

} // namespace HVDetail
