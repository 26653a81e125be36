#pragma once

#include <ZEDozeva/Arrays/HVArrayRegion.h>
#include <ZEDozeva/Arrays/HVCharArray.h>

using HVCharArrayRegion = HVArrayRegion<char>;
