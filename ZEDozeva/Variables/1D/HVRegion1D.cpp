/*
 * Finds the range of the entries in an array, joins ranges, and saves and reads them. The three
 * ValueRange overloads share one template that keeps its bounds in four lanes and merges them at
 * the end. A region that is not set stands for "no values" throughout: it comes from an array
 * without usable entries, adds nothing to a union and is saved as an empty array.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/1D/HVRegion1D.h>
#include <ZEDozeva/Variables/Support/HVFixedLength.h>

#include <algorithm>
#include <limits>

using namespace HVDetail;

namespace {

// Four running bounds, so that each comparison need not wait for the one before: a series takes
// the range of every step. A NaN compares false and is passed over.
template <class T>
HVRegion1D RangeOf(const HVArray<T> &values)
{
    using Limits = std::numeric_limits<T>;
    // The bounds start at infinity where the type has one. Starting at the largest finite value
    // would give an array that holds only +infinity a minimum that is not in it.
    const T top = Limits::has_infinity ? Limits::infinity() : Limits::max();
    const T bottom = Limits::has_infinity ? -Limits::infinity() : Limits::lowest();
    T least0 = top, least1 = top, least2 = top, least3 = top;
    T greatest0 = bottom, greatest1 = bottom, greatest2 = bottom, greatest3 = bottom;
    const auto take = [](T &least, T &greatest, T value) {
        // The running bound must come first: std::min and std::max return their first argument
        // when the comparison is false, as it is for NaN.
        least = std::min(least, value);
        greatest = std::max(greatest, value);
    };

    const T *value = values.Pointer();
    const int count = values.Length();
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        take(least0, greatest0, value[i]);
        take(least1, greatest1, value[i + 1]);
        take(least2, greatest2, value[i + 2]);
        take(least3, greatest3, value[i + 3]);
    }
    // The last one to three entries join the first lane. In {3, NaN, 5, 1, 7} the 7 meets the 3
    // there, and merging the lanes gives [1, 7].
    for (; i < count; ++i)
        take(least0, greatest0, value[i]);
    const T low = std::min({least0, least1, least2, least3});
    const T high = std::max({greatest0, greatest1, greatest2, greatest3});
    // The bounds are still crossed if no entry was taken, because the array was empty or all NaN.
    return low > high ? HVRegion1D() : HVRegion1D(low, high);
}

} // namespace

void HVRegion1D::pinfo() const
{
    PrintLine("[", minimum, ", ", maximum, "]");
}

HVRegion1D Union(const HVRegion1D &a, const HVRegion1D &b)
{
    // The bounds of an unset region are 0 and must not take part: joined with [3, 5] they would
    // give [0, 5].
    if (!a.isSet)
        return b;
    if (!b.isSet)
        return a;
    return {std::min(b.minimum, a.minimum), std::max(b.maximum, a.maximum)};
}

HVRegion1D ValueRange(const HVDoubleArray &values)
{
    return RangeOf(values);
}

HVRegion1D ValueRange(const HVFloatArray &values)
{
    return RangeOf(values);
}

HVRegion1D ValueRange(const HVIntArray &values)
{
    return RangeOf(values);
}

void Read(const HVDataStorage &storage, const std::string &name, HVRegion1D &region)
{
    const HVDoubleArray saved = storage.ReadDoubleArray(name);
    region = {};
    // An empty array is how Write saves an unset region, so it is accepted before the length is
    // checked.
    if (saved.IsEmpty())
        return;
    if (const auto bounds = FixedLength<2>(saved, "HVRegion1D"))
        region = std::make_from_tuple<HVRegion1D>(*bounds);
}

void Write(HVDataStorage &storage, const std::string &name, const HVRegion1D &region)
{
    WriteGuarded([&] {
        Write(storage, name,
              region.isSet ? Column({region.minimum, region.maximum}) : HVDoubleArray());
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVRegion1D &region)
{
    WriteTagged(storage, name, region, "1D Region");
}
