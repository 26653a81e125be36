#pragma once

#include <ZEDozeva/Arrays/HVArrayShape.h>

#include <cstring>
#include <limits>

/// \file
/// Operations that compare, copy, search and sort the entries of arrays.

/// Equal sizes and equal bits: 0.0 differs from -0.0, and a NaN equals the same NaN.
template <HVDetail::ArrayLike Left, HVDetail::ArrayLike<typename Left::Element> Right>
bool operator==(const Left &left, const Right &right)
{
    const HVDetail::ArrayFor<Left> &a = left;
    const HVDetail::ArrayFor<Left> &b = right;
    return HVDetail::SameShape(a, b) &&
           (a.Pointer() == b.Pointer() ||
            std::memcmp(a.Pointer(), b.Pointer(), a.Length() * sizeof *a.Pointer()) == 0);
}

/// Exchanges what two handles refer to; no entry is copied.
template <class T>
void Swap(HVArray<T> &a, HVArray<T> &b)
{
    const HVArray<T> first = a;
    a = b;
    b = first;
}

/// Overwrites the entries of `into`, for every handle that shares them. Arrays of different shapes
/// are reported and nothing is copied.
template <class T>
void CopyValues(HVMutableArray<T> &into, const std::type_identity_t<HVArray<T>> &from)
{
    if (!HVDetail::SameShape(into, from)) {
        const std::string family = std::string(HVDetail::kFamilyName<T>) + "Array";
        return HVErrorMessage("CopyValues(Mutable" + family + "," + family + ")",
                              "Incompatible sizes");
    }
    if (into.Pointer() != from.Pointer())
        std::copy(from.begin(), from.end(), into.begin());
}

/// The entries as one ascending column, with NaN last.
template <HVDetail::ArrayLike<double, float, int> Source>
HVDetail::ResultFor<Source> Sort(const Source &source)
{
    const HVDetail::ArrayFor<Source> &a = source;
    auto sorted = HVDetail::Refilled(a, a.Length(), 1, 1);
    const auto isNumber = [](auto entry) { return entry == entry; };
    std::sort(sorted.begin(), std::partition(sorted.begin(), sorted.end(), isNumber));
    return sorted;
}

/// Passes over NaN; plus infinity if no entry is left.
template <HVDetail::ArrayLike<double, float> Source>
typename Source::Element Minimum(const Source &source)
{
    const HVDetail::ArrayFor<Source> &a = source;
    auto least = std::numeric_limits<typename Source::Element>::infinity();
    for (const auto entry : a)
        least = std::min(least, entry);
    return least;
}

/// Passes over NaN; minus infinity if no entry is left.
template <HVDetail::ArrayLike<double, float> Source>
typename Source::Element Maximum(const Source &source)
{
    const HVDetail::ArrayFor<Source> &a = source;
    auto greatest = -std::numeric_limits<typename Source::Element>::infinity();
    for (const auto entry : a)
        greatest = std::max(greatest, entry);
    return greatest;
}

namespace HVDetail {

/// The last position whose entry is not above the value, or 0 if there is none, by bisection.
/// Unlike `std::upper_bound` it may be given entries that are out of order, as from a damaged file.
template <class T>
int LastNotAbove(const T *entries, int count, T value)
{
    int low = 0;
    for (int high = count; high - low > 1;) {
        const int middle = low + (high - low) / 2;
        (entries[middle] > value ? high : low) = middle;
    }
    return low;
}

/// Whether `from` fits into `into` at the offset; reports if it does not.
template <class T>
bool FitsAt(const HVArray<T> &into, int offset, const HVArray<T> &from)
{
    if (offset >= 0 && from.Length() <= into.Length() - offset)
        return true;
    return Fail("CopyValuesInto(array,offset,array)", "Copying outside the valid range.");
}

} // namespace HVDetail
