#pragma once

#include <ZEDozeva/Arrays/HVArrayValues.h>
#include <ZEDozeva/Arrays/HVIntArray.h>

#include <cmath>

using HVDoubleArray = HVArray<double>;
using HVMutableDoubleArray = HVMutableArray<double>;
using HVDoubleArrayStorage = HVArrayStorage<double>;

/// An entry's value and its position in its array, ordered by the value alone. A NaN orders behind
/// every number, so that a list of pairs can be sorted whatever it holds.
struct HVArraySortingPair {
    double value;
    int index;

    bool operator<(const HVArraySortingPair &other) const
    {
        return value < other.value || (!std::isnan(value) && std::isnan(other.value));
    }
};

/// A column whose entry r is the position of the r-th smallest value. NaN comes last, and equal
/// values come in any order. Memory that is short is reported and gives the empty column.
HVMutableIntArray SortedOrder(const HVDoubleArray &values);

/// Overwrites column j of the matrix `into`. `list` may have any shape of `into.m()` entries.
void CopyIntoColumn(HVMutableDoubleArray &into, const HVDoubleArray &list, int j);
