#pragma once

#include <ZEDozeva/Variables/3D/HVTetrahedralGrid3D.h>
#include <ZEDozeva/Variables/Support/HVOnGrid.h>

/// One vector at each point of a tetrahedral grid. Copies share the grid and the vectors.
class HVTetrahedralVectorField3D
    : public HVDetail::OnGrid<HVTetrahedralVectorField3D, HVTetrahedralGrid3D, float, "_XYZ"> {
public:
    HVTetrahedralVectorField3D() = default;
    /// `vectors` is 3 x N for a grid of N points; any other shape is reported and leaves the field
    /// empty.
    HVTetrahedralVectorField3D(const HVTetrahedralGrid3D &grid, const HVFloatArray &vectors);

    const HVFloatArray &Vectors() const { return arrays[0]; }
};

void WriteOne(HVDataStorage &storage, const std::string &name,
              const HVTetrahedralVectorField3D &field);
