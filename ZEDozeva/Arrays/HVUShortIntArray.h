#pragma once

#include <ZEDozeva/Arrays/HVArrayValues.h>

using HVUShortIntArray = HVArray<unsigned short>;
using HVMutableUShortIntArray = HVMutableArray<unsigned short>;
using HVUShortIntArrayStorage = HVArrayStorage<unsigned short>;
