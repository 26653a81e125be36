#pragma once

#include <ZEDozeva/Variables/Support/HVFunctionOf.h>

/// A formula in x, y and z.
using HVFunction3D = HVFunctionOf<3>;
