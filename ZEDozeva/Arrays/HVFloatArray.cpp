#include <ZEDozeva/Arrays/HVFloatArray.h>

void CopyValuesInto(HVMutableFloatArray &into, int offset, const HVFloatArray &from)
{
    if (HVDetail::FitsAt(into, offset, from) && into.Pointer() != from.Pointer())
        std::copy(from.begin(), from.end(), into.begin() + offset);
}
