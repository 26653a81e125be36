#pragma once

#include <ZEDozeva/Variables/2D/HVTriangularGrid2D.h>
#include <ZEDozeva/Variables/Support/HVOnGrid.h>

/// One vector at each point of a triangular grid. Copies share the grid and the components.
class HVTriangularVectorField2D
    : public HVDetail::OnGrid<HVTriangularVectorField2D, HVTriangularGrid2D, double, "_VX", "_VY"> {
public:
    static constexpr bool kReadsGridFirst = false;

    HVTriangularVectorField2D() = default;
    /// `x` and `y` are P x 1 for a grid of P points; any other shape is reported and leaves the
    /// field empty.
    HVTriangularVectorField2D(const HVTriangularGrid2D &grid, const HVDoubleArray &x,
                              const HVDoubleArray &y);

    const HVDoubleArray &X() const { return arrays[0]; }
    const HVDoubleArray &Y() const { return arrays[1]; }
};

bool operator==(const HVTriangularVectorField2D &a, const HVTriangularVectorField2D &b);

void WriteOne(HVDataStorage &storage, const std::string &name,
              const HVTriangularVectorField2D &field);
