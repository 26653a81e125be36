#pragma once

#include <ZEDozeva/Arrays/HVArrayValues.h>

using HVFloatArray = HVArray<float>;
using HVMutableFloatArray = HVMutableArray<float>;
using HVFloatArrayStorage = HVArrayStorage<float>;

/// Copies all of `from` to the positions of `into` from `offset` on, whatever the two shapes. A
/// copy that would not fit is reported and changes nothing.
void CopyValuesInto(HVMutableFloatArray &into, int offset, const HVFloatArray &from);
