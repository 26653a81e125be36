#pragma once

#include <ZEDozeva/Arrays/HVArrayValues.h>

using HVShortIntArray = HVArray<short>;
using HVMutableShortIntArray = HVMutableArray<short>;
using HVShortIntArrayStorage = HVArrayStorage<short>;
