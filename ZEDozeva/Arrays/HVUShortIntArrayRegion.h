#pragma once

#include <ZEDozeva/Arrays/HVArrayRegion.h>
#include <ZEDozeva/Arrays/HVUShortIntArray.h>

using HVUShortIntArrayRegion = HVArrayRegion<unsigned short>;
