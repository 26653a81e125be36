#pragma once

#include <ZEDozeva/Variables/3D/HVStructuredGrid3D.h>
#include <ZEDozeva/Variables/Support/HVOnGrid.h>

/// One vector at each point of a structured grid, masked or not. Copies share the grid and the
/// components.
class HVStructuredVectorField3D
    : public HVDetail::OnGrid<HVStructuredVectorField3D, HVStructuredGrid3D, float, "_VX", "_VY",
                              "_VZ"> {
public:
    HVStructuredVectorField3D() = default;
    /// Each component is m x n x o like the grid; any other shape is reported and leaves the field
    /// empty.
    HVStructuredVectorField3D(const HVStructuredGrid3D &grid, const HVFloatArray &X,
                              const HVFloatArray &Y, const HVFloatArray &Z);

    const HVFloatArray &X() const { return arrays[0]; }
    const HVFloatArray &Y() const { return arrays[1]; }
    const HVFloatArray &Z() const { return arrays[2]; }
};
