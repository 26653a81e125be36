#pragma once

#include <ZEDozeva/Variables/1D/HVRegion1D.h>
#include <ZEDozeva/Variables/3D/HVStructuredGrid3D.h>
#include <ZEDozeva/Variables/Support/HVOnGrid.h>

/// One value at each point of a structured grid, masked or not. Copies share the grid and the
/// values.
class HVStructuredMesh3D
    : public HVDetail::OnGrid<HVStructuredMesh3D, HVStructuredGrid3D, float, "_V"> {
public:
    static constexpr bool kReadsGridFirst = false;
    static constexpr bool kWritesGridFirst = true;

    HVStructuredMesh3D() = default;
    /// `data` is m x n x o like the grid. Any other shape is reported and leaves the mesh empty, as
    /// an empty array does without a report.
    HVStructuredMesh3D(const HVStructuredGrid3D &grid, const HVFloatArray &data);

    const HVFloatArray &Data() const { return arrays[0]; }
};

/// Masks are not compared.
bool operator==(const HVStructuredMesh3D &a, const HVStructuredMesh3D &b);

/// Ignores the mask.
HVRegion1D ValueRange(const HVStructuredMesh3D &mesh);
