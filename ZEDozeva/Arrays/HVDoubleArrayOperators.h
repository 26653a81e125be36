#pragma once

#include <ZEDozeva/Arrays/HVArrayOperators.h>
#include <ZEDozeva/Arrays/HVDoubleArray.h>
