/*
 * Ranks the entries of a double array and overwrites one matrix column, both by way of raw entry
 * pointers.
 */
#include <ZEDozeva/Arrays/HVDoubleArray.h>
#include <ZEDozeva/Support/HVAllocation.h>

#include <vector>

HVMutableIntArray SortedOrder(const HVDoubleArray &values)
{
    HVMutableIntArray order(values.Length());
    std::vector<HVArraySortingPair> pairs;
    if (!HVDetail::Allocating("SortedOrder(DoubleArray)", [&] { pairs.resize(order.Length()); }))
        return {};
    for (int i = 0; i < order.Length(); ++i)
        pairs[i] = {values.Pointer()[i], i};
    // For values 3, 1, 2 the pairs sort to (1, 1), (2, 2), (3, 0), so the order is 1, 2, 0.
    std::sort(pairs.begin(), pairs.end());
    std::ranges::transform(pairs, order.begin(), &HVArraySortingPair::index);
    return order;
}

void CopyIntoColumn(HVMutableDoubleArray &into, const HVDoubleArray &list, int j)
{
    const char *location = "CopyIntoColumn(into,list,j)";
    if (into.m() != list.Length())
        return HVErrorMessage(location, "Need into.m()==list.Length()");
    if (into.o() != 1)
        return HVErrorMessage(location, "into is a 3D array (into.o()>1)");
    if (j < 0 || j >= into.n())
        return HVErrorMessage(location, "j out of bounds");
    // A column is contiguous, and memmove allows list to share memory with into.
    std::memmove(&into(0, j), list.Pointer(), list.Length() * sizeof(double));
}
