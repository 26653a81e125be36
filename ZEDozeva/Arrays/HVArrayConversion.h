#pragma once

#include <ZEDozeva/Arrays/HVCharArray.h>
#include <ZEDozeva/Arrays/HVDoubleArray.h>
#include <ZEDozeva/Arrays/HVFloatArray.h>
#include <ZEDozeva/Arrays/HVIntArray.h>
#include <ZEDozeva/Arrays/HVShortIntArray.h>
#include <ZEDozeva/Arrays/HVUCharArray.h>
#include <ZEDozeva/Arrays/HVUShortIntArray.h>

/// \file
/// Conversions between the seven families. Every value has a result and none is reported:
/// - to double or float, the nearest value, which may be infinite;
/// - between integers, the low bits;
/// - from double or float to int, the value truncated toward zero, or -2^31 for NaN and for what no
///   int can hold; to a narrower integer, the low bits of that int.

namespace HVDetail {

template <class Source, class To>
concept OfOtherFamily = ArrayLike<Source> && !std::same_as<typename Source::Element, To>;

template <class To, class Source>
HVMutableArray<To> Converted(const Source &from)
{
    using From = typename Source::Element;
    return MapEntries<From>(from, [](From entry) { return ConvertValue<To>(entry); });
}

} // namespace HVDetail

/// Overwrites the entries of `to`. Arrays of different shapes are reported and nothing is written.
template <class To, HVDetail::OfOtherFamily<To> Source>
void ConvertArray(const Source &source, HVMutableArray<To> &to)
{
    const HVDetail::ArrayFor<Source> &from = source;
    if (!HVDetail::SameShape(from, to))
        return HVErrorMessage("ConvertArray(A,B)", "Incompatible array sizes.");
    std::transform(from.begin(), from.end(), to.begin(),
                   [](auto entry) { return HVDetail::ConvertValue<To>(entry); });
}

template <HVDetail::OfOtherFamily<double> Source>
HVMutableDoubleArray ConvertToDouble(const Source &from)
{
    return HVDetail::Converted<double>(from);
}

template <HVDetail::OfOtherFamily<float> Source>
HVMutableFloatArray ConvertToFloat(const Source &from)
{
    return HVDetail::Converted<float>(from);
}

template <HVDetail::OfOtherFamily<int> Source>
HVMutableIntArray ConvertToInt(const Source &from)
{
    return HVDetail::Converted<int>(from);
}

template <HVDetail::OfOtherFamily<short> Source>
HVMutableShortIntArray ConvertToShortInt(const Source &from)
{
    return HVDetail::Converted<short>(from);
}

template <HVDetail::OfOtherFamily<unsigned short> Source>
HVMutableUShortIntArray ConvertToUShortInt(const Source &from)
{
    return HVDetail::Converted<unsigned short>(from);
}

template <HVDetail::OfOtherFamily<char> Source>
HVMutableCharArray ConvertToChar(const Source &from)
{
    return HVDetail::Converted<char>(from);
}

template <HVDetail::OfOtherFamily<unsigned char> Source>
HVMutableUCharArray ConvertToUChar(const Source &from)
{
    return HVDetail::Converted<unsigned char>(from);
}
