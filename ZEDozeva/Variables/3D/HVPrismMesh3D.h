#pragma once

#include <ZEDozeva/Variables/1D/HVRegion1D.h>
#include <ZEDozeva/Variables/3D/HVPrismGrid3D.h>
#include <ZEDozeva/Variables/Support/HVOnGrid.h>

/// One value at each point of each slice of a prism grid. Copies share the grid and the values.
class HVPrismMesh3D : public HVDetail::OnGrid<HVPrismMesh3D, HVPrismGrid3D, float, "_v"> {
public:
    HVPrismMesh3D() = default;
    /// `values` is P x S, like the heights; any other shape is reported and leaves the mesh empty.
    HVPrismMesh3D(const HVPrismGrid3D &grid, const HVFloatArray &values);

    const HVFloatArray &Values() const { return arrays[0]; }
};

HVRegion1D ValueRange(const HVPrismMesh3D &mesh);
