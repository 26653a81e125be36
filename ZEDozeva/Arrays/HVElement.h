#pragma once

#include <climits>
#include <concepts>
#include <limits>

/// \file
/// The seven element types of arrays, and how a value of one becomes a value of another.

static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<float>::is_iec559);
static_assert(CHAR_BIT == 8 && sizeof(short) == 2 && sizeof(int) == 4);

namespace HVDetail {

template <class T, class... Types>
concept OneOf = (std::same_as<T, Types> || ...);

/// How messages spell a family: "HV" + name + "Array" is its read-only class.
template <class T>
inline constexpr const char *kFamilyName = nullptr;
template <>
inline constexpr const char *kFamilyName<double> = "Double";
template <>
inline constexpr const char *kFamilyName<float> = "Float";
template <>
inline constexpr const char *kFamilyName<int> = "Int";
template <>
inline constexpr const char *kFamilyName<short> = "ShortInt";
template <>
inline constexpr const char *kFamilyName<unsigned short> = "UShortInt";
template <>
inline constexpr const char *kFamilyName<char> = "Char";
template <>
inline constexpr const char *kFamilyName<unsigned char> = "UChar";

/// The entry as a number. A `char` counts from -128 to 127 whether or not the platform's is signed.
template <class T>
constexpr auto NumericValue(T entry)
{
    if constexpr (std::same_as<T, char>)
        return +static_cast<signed char>(entry);
    else
        return +entry;
}

/// Defined for every value. Floating targets round to nearest and integer targets wrap. A floating
/// value first truncates to an int, which is `INT_MIN` for NaN and for what no int can hold.
template <class To, class From>
constexpr To ConvertValue(From value)
{
    if constexpr (std::floating_point<From> && std::integral<To>) {
        const double wide = value;
        const bool fits = wide > INT_MIN - 1.0 && wide < INT_MAX + 1.0;
        return static_cast<To>(fits ? static_cast<int>(wide) : INT_MIN);
    } else {
        return static_cast<To>(NumericValue(value));
    }
}

} // namespace HVDetail
