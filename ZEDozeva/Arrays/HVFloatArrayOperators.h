#pragma once

#include <ZEDozeva/Arrays/HVArrayOperators.h>
#include <ZEDozeva/Arrays/HVFloatArray.h>
