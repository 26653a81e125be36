#pragma once

#include <ZEDozeva/Arrays/HVArrayValues.h>

using HVUCharArray = HVArray<unsigned char>;
using HVMutableUCharArray = HVMutableArray<unsigned char>;
using HVUCharArrayStorage = HVArrayStorage<unsigned char>;
