#pragma once

#include <ZEDozeva/Variables/3D/HVMesh3DGrid.h>

/// One vector at each point of a uniform grid. Copies share the components.
class HVVectorField3D {
public:
    HVVectorField3D() = default;
    /// The components are m x n x o; a grid with sizes of 0 takes theirs. Anything else is reported
    /// and leaves the field empty.
    HVVectorField3D(const HVMesh3DGrid &grid, const HVFloatArray &X, const HVFloatArray &Y,
                    const HVFloatArray &Z);

    HVMesh3DGrid Grid() const { return grid; }
    int m() const { return grid.m(); }
    int n() const { return grid.n(); }
    int o() const { return grid.o(); }
    const HVFloatArray &X() const { return x; }
    const HVFloatArray &Y() const { return y; }
    const HVFloatArray &Z() const { return z; }

    void pinfo() const { grid.pinfo(); }

private:
    HVMesh3DGrid grid;
    HVFloatArray x;
    HVFloatArray y;
    HVFloatArray z;
};

/// Over all points, masked or not. A vector whose squared length is not a finite float is passed
/// over.
float MaximumLength(const HVVectorField3D &field);
HVRegion3D BoundingBox(const HVVectorField3D &field);

/// The components are shared and stay as they are. A mask of another size is reported and not
/// applied.
HVVectorField3D ApplyMask(const HVVectorField3D &field, const HVMask &mask);
HVVectorField3D RemoveMask(const HVVectorField3D &field);

void Read(const HVDataStorage &storage, const std::string &name, HVVectorField3D &field);
void Write(HVDataStorage &storage, const std::string &name, const HVVectorField3D &field);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVVectorField3D &field);
