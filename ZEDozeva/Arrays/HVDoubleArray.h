#pragma once

#include <ZEDozeva/Arrays/HVArrayValues.h>
#include <ZEDozeva/Arrays/HVIntArray.h>

using HVDoubleArray = HVArray<double>;
using HVMutableDoubleArray = HVMutableArray<double>;
using HVDoubleArrayStorage = HVArrayStorage<double>;

/// A column whose entry r is the position of the r-th smallest value. NaN comes last, and equal
/// values come in any order.
HVMutableIntArray SortedOrder(const HVDoubleArray &values);

/// Overwrites column j of the matrix `into`. `list` may have any shape of `into.m()` entries.
void CopyIntoColumn(HVMutableDoubleArray &into, const HVDoubleArray &list, int j);
