#pragma once

#include <ZEDozeva/Variables/2D/HVMesh2DGrid.h>

/// One vector at each point of a uniform grid. Copies share the components.
class HVVectorField2D {
public:
    /// `X` and `Y` are m x n; a 0 x 0 grid takes their size. Anything else is reported and gives
    /// empty components on the default grid.
    HVVectorField2D(const HVMesh2DGrid &grid, const HVDoubleArray &X, const HVDoubleArray &Y);

    HVMesh2DGrid Grid() const { return grid; }
    int m() const { return grid.m(); }
    int n() const { return grid.n(); }
    const HVDoubleArray &X() const { return x; }
    const HVDoubleArray &Y() const { return y; }

    void pinfo() const { grid.pinfo(); }

private:
    HVMesh2DGrid grid;
    HVDoubleArray x;
    HVDoubleArray y;
};

/// The components are shared and stay as they are. A mask of another m or n is reported and not
/// applied.
HVVectorField2D ApplyMask(const HVVectorField2D &field, const HVMask &mask);
HVVectorField2D RemoveMask(const HVVectorField2D &field);

/// The mask is not saved.
void Read(const HVDataStorage &storage, const std::string &name, HVVectorField2D &field);
void Write(HVDataStorage &storage, const std::string &name, const HVVectorField2D &field);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVVectorField2D &field);
