#pragma once

#include <ZEDozeva/Variables/3D/HVRegion3D.h>
#include <ZEDozeva/Variables/Support/HVMask.h>
#include <ZEDozeva/Variables/Support/HVSaveInfo.h>
#include <ZEDozeva/Variables/Support/HVWriteAccess.h>

/// A curvilinear grid of m x n x o points, perhaps with a mask. Copies share the arrays.
class HVStructuredGrid3D {
public:
    HVStructuredGrid3D() = default;
    /// m comes from `X`, n from `Y` and o from `Z`. Along its other two axes an array has the
    /// grid's size, or size 1 if it does not vary there. Other shapes are reported and leave the
    /// grid empty, as an empty array does without a report.
    HVStructuredGrid3D(const HVFloatArray &X, const HVFloatArray &Y, const HVFloatArray &Z);
    /// A mask that is not m x n x o is reported and left out.
    HVStructuredGrid3D(const HVFloatArray &X, const HVFloatArray &Y, const HVFloatArray &Z,
                       const HVMask &mask);

    int m() const { return x.m(); }
    int n() const { return y.n(); }
    int o() const { return z.o(); }

    /// The arrays as they were given.
    const HVFloatArray &X() const { return x; }
    const HVFloatArray &Y() const { return y; }
    const HVFloatArray &Z() const { return z; }
    /// m x n x o. An array that was given in full may be shared, not copied.
    HVFloatArray FullXArray() const;
    HVFloatArray FullYArray() const;
    HVFloatArray FullZArray() const;

    bool MaskDefined() const { return !mask.IsEmpty(); }
    HVMask Mask() const { return mask; }

    void pinfo() const;

protected:
    HVFloatArray x;
    HVFloatArray y;
    HVFloatArray z;

private:
    bool TakeIfValid(const HVFloatArray &X, const HVFloatArray &Y, const HVFloatArray &Z,
                     const char *location);

    HVMask mask;
};

/// A grid whose points can be moved in place.
class HVMutableStructuredGrid3D : public HVStructuredGrid3D {
public:
    using ReadOnlyBase = HVStructuredGrid3D;

    HVMutableStructuredGrid3D() = default;
    HVMutableStructuredGrid3D(const HVMutableFloatArray &X, const HVMutableFloatArray &Y,
                              const HVMutableFloatArray &Z);

    using HVStructuredGrid3D::X;
    using HVStructuredGrid3D::Y;
    using HVStructuredGrid3D::Z;

    /// Writes are seen by every copy of the grid.
    HVMutableFloatArray &X() { return accessX.To(x); }
    HVMutableFloatArray &Y() { return accessY.To(y); }
    HVMutableFloatArray &Z() { return accessZ.To(z); }

private:
    friend void ClaimArrays(HVMutableStructuredGrid3D &grid)
    {
        grid.X();
        grid.Y();
        grid.Z();
    }

    HVDetail::WriteAccess<float> accessX;
    HVDetail::WriteAccess<float> accessY;
    HVDetail::WriteAccess<float> accessZ;
};

using HVStructuredGrid3D_SaveInfo = HVSaveInfo<HVStructuredGrid3D>;

/// Compares the arrays as they were given, and not the masks.
bool operator==(const HVStructuredGrid3D &a, const HVStructuredGrid3D &b);

/// The range of each coordinate, NaN left out, whatever the mask selects.
HVRegion3D BoundingBox(const HVStructuredGrid3D &grid);

/// A mask that selects no point reads back as no mask.
void Read(const HVDataStorage &storage, const std::string &name, HVStructuredGrid3D &grid);
void Write(HVDataStorage &storage, const std::string &name, const HVStructuredGrid3D &grid);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVStructuredGrid3D &grid);
