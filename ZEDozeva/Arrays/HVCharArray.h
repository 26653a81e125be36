#pragma once

#include <ZEDozeva/Arrays/HVArrayValues.h>

/// Printing and conversion take the entries as -128 to 127, also where plain char is unsigned.
using HVCharArray = HVArray<char>;
using HVMutableCharArray = HVMutableArray<char>;
using HVCharArrayStorage = HVArrayStorage<char>;
