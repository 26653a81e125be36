#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/1D/HVRegion1D.h>
#include <ZEDozeva/Variables/Support/HVFixedLength.h>

#include <limits>

using namespace HVDetail;

namespace {

template <class T>
HVRegion1D RangeOf(const HVArray<T> &values)
{
    using Limits = std::numeric_limits<T>;
    T least = Limits::has_infinity ? Limits::infinity() : Limits::max();
    T greatest = Limits::has_infinity ? -Limits::infinity() : Limits::min();
    for (const T value : values) {
        least = std::min(least, value);
        greatest = std::max(greatest, value);
    }
    return least > greatest ? HVRegion1D() : HVRegion1D(least, greatest);
}

} // namespace

void HVRegion1D::pinfo() const
{
    PrintLine("[", minimum, ", ", maximum, "]");
}

HVRegion1D Union(const HVRegion1D &a, const HVRegion1D &b)
{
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
    if (saved.IsEmpty())
        return;
    if (const auto bounds = FixedLength<2>(saved, "HVRegion1D"))
        region = std::make_from_tuple<HVRegion1D>(*bounds);
}

void Write(HVDataStorage &storage, const std::string &name, const HVRegion1D &region)
{
    Write(storage, name, region.isSet ? Column({region.minimum, region.maximum}) : HVDoubleArray());
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVRegion1D &region)
{
    WriteTagged(storage, name, region, "1D Region");
}
