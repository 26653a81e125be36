#pragma once

#include <ZEDozeva/Variables/1D/HVRegion1D.h>
#include <ZEDozeva/Variables/2D/HVTriangularGrid2D.h>
#include <ZEDozeva/Variables/Support/HVOnGrid.h>

/// One value at each point of a triangular grid. Copies share the grid and the values.
class HVTriangularMesh2D
    : public HVDetail::OnGrid<HVTriangularMesh2D, HVTriangularGrid2D, double, "_V"> {
public:
    static constexpr bool kReadsGridFirst = false;

    HVTriangularMesh2D() = default;
    /// `values` is P x 1 for a grid of P points; any other shape is reported and leaves the mesh
    /// empty.
    HVTriangularMesh2D(const HVTriangularGrid2D &grid, const HVDoubleArray &values);

    const HVDoubleArray &Values() const { return arrays[0]; }
};

/// A mesh whose `Values()` can be written.
class HVMutableTriangularMesh2D : public HVDetail::Writable<HVTriangularMesh2D> {
public:
    HVMutableTriangularMesh2D() = default;
    /// The values start as zeros.
    explicit HVMutableTriangularMesh2D(const HVTriangularGrid2D &grid);
    HVMutableTriangularMesh2D(const HVTriangularGrid2D &grid, const HVMutableDoubleArray &values);
};

bool operator==(const HVTriangularMesh2D &a, const HVTriangularMesh2D &b);

HVRegion1D ValueRange(const HVTriangularMesh2D &mesh);

void WriteOne(HVDataStorage &storage, const std::string &name, const HVTriangularMesh2D &mesh);
