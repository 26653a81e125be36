#pragma once

#include <ZEDozeva/Variables/Support/HVFunctionOf.h>

/// A formula in x and y.
using HVFunction2D = HVFunctionOf<2>;

inline void WriteOne(HVDataStorage &storage, const std::string &name, const HVFunction2D &f)
{
    HVDetail::WriteTagged(storage, name, f, "2D Function");
}
