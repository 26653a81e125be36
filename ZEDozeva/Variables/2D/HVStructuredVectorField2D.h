#pragma once

#include <ZEDozeva/Variables/2D/HVStructuredGrid2D.h>
#include <ZEDozeva/Variables/Support/HVOnGrid.h>

/// One vector at each point of a structured grid, masked or not. Copies share the grid and the
/// components.
class HVStructuredVectorField2D
    : public HVDetail::OnGrid<HVStructuredVectorField2D, HVStructuredGrid2D, float, "_VX", "_VY"> {
public:
    HVStructuredVectorField2D() = default;
    /// `X` and `Y` are m x n like the grid. Any other shape is reported and leaves the field empty.
    /// Empty arrays are reported even on the empty grid, and so is reading an empty field.
    HVStructuredVectorField2D(const HVStructuredGrid2D &grid, const HVFloatArray &X,
                              const HVFloatArray &Y);

    const HVFloatArray &X() const { return arrays[0]; }
    const HVFloatArray &Y() const { return arrays[1]; }
};
