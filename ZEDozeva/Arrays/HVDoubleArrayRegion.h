#pragma once

#include <ZEDozeva/Arrays/HVArrayRegion.h>
#include <ZEDozeva/Arrays/HVDoubleArray.h>

using HVDoubleArrayRegion = HVArrayRegion<double>;
