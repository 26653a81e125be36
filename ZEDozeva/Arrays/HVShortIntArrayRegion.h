#pragma once

#include <ZEDozeva/Arrays/HVArrayRegion.h>
#include <ZEDozeva/Arrays/HVShortIntArray.h>

using HVShortIntArrayRegion = HVArrayRegion<short>;
