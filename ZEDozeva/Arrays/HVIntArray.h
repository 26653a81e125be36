#pragma once

#include <ZEDozeva/Arrays/HVArrayValues.h>

using HVIntArray = HVArray<int>;
using HVMutableIntArray = HVMutableArray<int>;
using HVIntArrayStorage = HVArrayStorage<int>;

/// The first position that holds the value, or -1.
int FindEntry(const HVIntArray &array, int value);

/// The last position that holds the value, or -1, by bisection of an ascending array.
int FindEntryInSorted(const HVIntArray &array, int value);

/// Copies all of `from`, with `add` added to each entry, to the positions of `into` from `offset`
/// on. A copy that would not fit is reported and changes nothing.
void CopyValuesIntoAndAdd(HVMutableIntArray &into, int offset, const HVIntArray &from, int add);

namespace HVDetail {

/// Whether every entry is the number of one of `count` things: at least 0 and below `count`.
bool AllBelow(const HVIntArray &numbers, int count);

} // namespace HVDetail
