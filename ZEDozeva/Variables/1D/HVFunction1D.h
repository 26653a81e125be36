/*
 * Names the one-variable case of HVFunctionOf and saves it tagged as "1D Function".
 */
#pragma once

#include <ZEDozeva/Variables/Support/HVFunctionOf.h>

/// A formula in x.
using HVFunction1D = HVFunctionOf<1>;

inline void WriteOne(HVDataStorage &storage, const std::string &name, const HVFunction1D &f)
{
    HVDetail::WriteTagged(storage, name, f, "1D Function");
}
