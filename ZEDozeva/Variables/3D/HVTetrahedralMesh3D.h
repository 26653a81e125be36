#pragma once

#include <ZEDozeva/Variables/1D/HVRegion1D.h>
#include <ZEDozeva/Variables/3D/HVTetrahedralGrid3D.h>
#include <ZEDozeva/Variables/Support/HVOnGrid.h>

/// One value at each point of a tetrahedral grid. Copies share the grid and the values.
class HVTetrahedralMesh3D
    : public HVDetail::OnGrid<HVTetrahedralMesh3D, HVTetrahedralGrid3D, float, "_V"> {
public:
    HVTetrahedralMesh3D() = default;
    /// `values` may have any shape; a length other than the number of points is reported and leaves
    /// the mesh empty.
    HVTetrahedralMesh3D(const HVTetrahedralGrid3D &grid, const HVFloatArray &values);

    const HVFloatArray &Values() const { return arrays[0]; }
};

/// A mesh whose `Values()` can be written.
class HVMutableTetrahedralMesh3D : public HVDetail::Writable<HVTetrahedralMesh3D> {
public:
    HVMutableTetrahedralMesh3D() = default;
    /// The values start as a column of zeros.
    explicit HVMutableTetrahedralMesh3D(const HVTetrahedralGrid3D &grid);
    HVMutableTetrahedralMesh3D(const HVTetrahedralGrid3D &grid, const HVMutableFloatArray &values);
};

HVRegion1D ValueRange(const HVTetrahedralMesh3D &mesh);

void WriteOne(HVDataStorage &storage, const std::string &name, const HVTetrahedralMesh3D &mesh);
