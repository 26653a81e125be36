#pragma once

#include <ZEDozeva/Variables/Support/HVMask.h>

/// \file
/// Between an array over the whole grid of a mask and a list with one value for each of its points.

namespace HVDetail {

/// Calls `visit(full[offset], list[i])` for point i of the mask, at that offset, for every i. The
/// caller has checked that both arrays are long enough.
template <class Full, class Listed, class Visit>
void WalkMask(const HVMask &mask, Full *full, Listed *list, Visit visit)
{
    ForEachInterval(mask, [&](int first, int last) {
        for (int offset = first; offset <= last; ++offset)
            visit(full[offset], *list++);
    });
}

/// The array over the grid, with 0 outside the mask. `list` holds one value for each point.
template <class T>
HVMutableArray<T> ExpandMaskValues(const HVMask &mask, const HVArray<T> &list)
{
    HVMutableArray<T> full(mask.m(), mask.n(), mask.o());
    full = 0;
    if (full.NotEmpty())
        WalkMask(mask, full.Pointer(), list.Pointer(), [](T &to, T value) { to = value; });
    return full;
}

/// Whether there is one value for each point, and the values are not already the whole grid.
template <class T>
bool ListsMaskValues(const HVMask &mask, const HVArray<T> &values)
{
    return values.NotEmpty() && values.Length() == mask.NumberOfPoints() &&
           !SameShape(values, mask);
}

} // namespace HVDetail
