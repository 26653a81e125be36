#include <ZEDozeva/Arrays/HVIntArrayOperators.h>

#include <numeric>

int FindEntry(const HVIntArray &array, int value)
{
    return array.Find(value);
}

int FindEntryInSorted(const HVIntArray &array, int value)
{
    const int *entries = array.Pointer();
    int low = 0;
    int high = array.Length();
    if (array.IsEmpty() || value < entries[low] || value > entries[high - 1])
        return -1;
    while (high - low > 1) {
        const int middle = std::midpoint(low, high);
        (entries[middle] > value ? high : low) = middle;
    }
    return entries[low] == value ? low : -1;
}

void CopyValuesIntoAndAdd(HVMutableIntArray &into, int offset, const HVIntArray &from, int add)
{
    if (HVDetail::FitsAt(into, offset, from))
        std::transform(from.begin(), from.end(), into.begin() + offset,
                       [add](int entry) { return HVDetail::Arithmetic<int>::Add(entry, add); });
}
