#pragma once

#include <ZEDozeva/Arrays/HVArrayRegion.h>
#include <ZEDozeva/Arrays/HVUCharArray.h>

using HVUCharArrayRegion = HVArrayRegion<unsigned char>;
