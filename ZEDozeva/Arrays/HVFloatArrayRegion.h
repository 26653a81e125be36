#pragma once

#include <ZEDozeva/Arrays/HVArrayRegion.h>
#include <ZEDozeva/Arrays/HVFloatArray.h>

using HVFloatArrayRegion = HVArrayRegion<float>;
