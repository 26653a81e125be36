#pragma once

#include <ZEDozeva/Variables/1D/HVRegion1D.h>
#include <ZEDozeva/Variables/2D/HVStructuredGrid2D.h>
#include <ZEDozeva/Variables/Support/HVOnGrid.h>

/// One value at each point of a structured grid, masked or not. Copies share the grid and the
/// values.
class HVStructuredMesh2D
    : public HVDetail::OnGrid<HVStructuredMesh2D, HVStructuredGrid2D, double, "_V"> {
public:
    static constexpr bool kReadsGridFirst = false;
    static constexpr bool kWritesGridFirst = true;

    HVStructuredMesh2D() = default;
    /// `data` is m x n like the grid. Any other shape is reported and leaves the mesh empty, as an
    /// empty array does without a report.
    HVStructuredMesh2D(const HVStructuredGrid2D &grid, const HVDoubleArray &data);

    const HVDoubleArray &Data() const { return arrays[0]; }
};

bool operator==(const HVStructuredMesh2D &a, const HVStructuredMesh2D &b);

/// Ignores the mask.
HVRegion1D ValueRange(const HVStructuredMesh2D &mesh);

void WriteOne(HVDataStorage &storage, const std::string &name, const HVStructuredMesh2D &mesh);
