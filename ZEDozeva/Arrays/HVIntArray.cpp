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
    // Counting has no early exit, so it is vectorised.
    const auto isOutside = [count](int number) { return number < 0 || number >= count; };
    return std::ranges::count_if(numbers, isOutside) == 0;
}
