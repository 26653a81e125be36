#pragma once

#include <ZEDozeva/Variables/Support/HVMask.h>

namespace HVDetail {

/// The sizes of a structured grid; o is 1 in the plane. The grid's coordinate arrays may have size
/// 1 along an axis on which they do not vary.
struct Lattice {
    bool IsEmpty() const { return m == 0 || n == 0 || o == 0; }

    /// Whether each size of the array is the lattice's or 1.
    bool Takes(const HVFloatArray &coordinates) const;

    /// A new m x n x o array that repeats the coordinates along their axes of size 1.
    HVFloatArray Spread(const HVFloatArray &coordinates) const;

    /// The mask if it has the lattice's sizes. Any other is reported and gives the empty mask.
    HVMask Checked(const HVMask &mask, const char *location) const;

    int m;
    int n;
    int o = 1;
};

} // namespace HVDetail
