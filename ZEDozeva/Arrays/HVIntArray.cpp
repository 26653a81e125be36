#include <ZEDozeva/Arrays/HVIntArrayOperators.h>

using namespace HVDetail;

int FindEntry(const HVIntArray &array, int value)
{
    return array.Find(value);
}

int FindEntryInSorted(const HVIntArray &array, int value)
{
    if (array.IsEmpty() || value < array(0) || value > array(array.Length() - 1))
        return -1;
    const int position = LastNotAbove(array.Pointer(), array.Length(), value);
    return array(position) == value ? position : -1;
}

void CopyValuesIntoAndAdd(HVMutableIntArray &into, int offset, const HVIntArray &from, int add)
{
    if (FitsAt(into, offset, from))
        std::transform(from.begin(), from.end(), into.begin() + offset,
                       [add](int entry) { return Arithmetic<int>::Add(entry, add); });
}

bool HVDetail::AllBelow(const HVIntArray &numbers, int count)
{
    if (count <= 0)
        return numbers.IsEmpty();
    // As unsigned, a negative number lies above every int, so one comparison checks both ends. The
    // loop has no early exit and no branch, so it is vectorised.
    const auto limit = static_cast<unsigned>(count);
    unsigned outside = 0;
    for (const int number : numbers)
        outside |= static_cast<unsigned>(number) >= limit;
    return outside == 0;
}
