#pragma once

#include <ZEDozeva/Variables/2D/HVRegion2D.h>
#include <ZEDozeva/Variables/Support/HVMask.h>
#include <ZEDozeva/Variables/Support/HVSaveInfo.h>

/// A curvilinear grid of m x n points, perhaps with a mask. Copies share the arrays.
class HVStructuredGrid2D {
public:
    HVStructuredGrid2D() = default;
    /// `X` is m x n, or m x 1 if it depends on i alone; `Y` is m x n, or 1 x n. Other shapes are
    /// reported and leave the grid empty, as an empty array does without a report.
    HVStructuredGrid2D(const HVFloatArray &X, const HVFloatArray &Y);
    /// A mask that is not m x n x 1 is reported and left out.
    HVStructuredGrid2D(const HVFloatArray &X, const HVFloatArray &Y, const HVMask &mask);

    int m() const { return x.m(); }
    int n() const { return y.n(); }
    bool IsEmpty() const { return x.IsEmpty(); }

    /// The arrays as they were given.
    const HVFloatArray &X() const { return x; }
    const HVFloatArray &Y() const { return y; }
    /// m x n. An array that was given in full is shared, not copied.
    HVFloatArray FullXArray() const;
    HVFloatArray FullYArray() const;

    bool MaskDefined() const { return !mask.IsEmpty(); }
    HVMask Mask() const { return mask; }

    void pinfo() const;

private:
    bool TakeIfValid(const HVFloatArray &X, const HVFloatArray &Y, const char *location);

    HVFloatArray x;
    HVFloatArray y;
    HVMask mask;
};

using HVStructuredGrid2D_SaveInfo = HVSaveInfo<HVStructuredGrid2D>;

/// Compares the masks, and the arrays as they were given: a full one differs from its short form.
bool operator==(const HVStructuredGrid2D &a, const HVStructuredGrid2D &b);

/// The range of each coordinate, NaN left out, whatever the mask selects.
HVRegion2D BoundingBox(const HVStructuredGrid2D &grid);

/// A mask that selects no point reads back as no mask.
void Read(const HVDataStorage &storage, const std::string &name, HVStructuredGrid2D &grid);
void Write(HVDataStorage &storage, const std::string &name, const HVStructuredGrid2D &grid);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVStructuredGrid2D &grid);
