/*
 * Copies floats only after FitsAt accepts the range, and skips entries already sharing one start.
 */
#include <ZEDozeva/Arrays/HVFloatArray.h>

using namespace HVDetail;

void CopyValuesInto(HVMutableFloatArray &into, int offset, const HVFloatArray &from)
{
    if (FitsAt(into, offset, from) && into.Pointer() != from.Pointer())
        std::copy(from.begin(), from.end(), into.begin() + offset);
}
