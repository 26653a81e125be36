#pragma once

#include <ZEDozeva/Arrays/HVArrayRegion.h>
#include <ZEDozeva/Arrays/HVIntArray.h>

using HVIntArrayRegion = HVArrayRegion<int>;
