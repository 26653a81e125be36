#pragma once

#include <ZEDozeva/Variables/3D/HVPrismGrid3D.h>
#include <ZEDozeva/Variables/Support/HVOnGrid.h>

/// One vector for each triangle, not each point, of each slice of a prism grid. Copies share the
/// grid and the components.
class HVPrismVectorField3D
    : public HVDetail::OnGrid<HVPrismVectorField3D, HVPrismGrid3D, float, "_vx", "_vy", "_vz"> {
public:
    HVPrismVectorField3D() = default;
    /// Each component is T x S for T triangles and S slices; the first of another shape is reported
    /// and leaves the field empty.
    HVPrismVectorField3D(const HVPrismGrid3D &grid, const HVFloatArray &x, const HVFloatArray &y,
                         const HVFloatArray &z);

    const HVFloatArray &X() const { return arrays[0]; }
    const HVFloatArray &Y() const { return arrays[1]; }
    const HVFloatArray &Z() const { return arrays[2]; }
};
