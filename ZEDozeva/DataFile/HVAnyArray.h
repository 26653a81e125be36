#pragma once

#include <ZEDozeva/Arrays/HVArrayValues.h>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace HVDetail {

enum class ElementType { Double, Float, Int, Short, UShort, Char, UChar };

/// One value for each element type, in the order of `ElementType`: a storage's codes or texts.
template <class Value>
struct PerElementType {
    std::array<Value, 7> values;

    constexpr const Value &operator[](ElementType type) const
    {
        return values[static_cast<std::size_t>(type)];
    }

    constexpr std::optional<ElementType> Find(const Value &value) const
    {
        const auto found = std::ranges::find(values, value);
        if (found == values.end())
            return std::nullopt;
        return static_cast<ElementType>(found - values.begin());
    }
};

inline constexpr PerElementType<int> kElementBytes{8, 4, 4, 2, 2, 1, 1};

/// Fills the bytes that it is given, or returns false.
using ByteSource = std::function<bool(std::span<std::byte>)>;

/// An array whose element type is known only at run time. It shares the array it is made from.
class AnyArray {
public:
    template <class T>
    AnyArray(const HVArray<T> &array) : array(array)
    {}

    /// A new array with the bytes that `source` delivers. Nothing if the source fails, or if the
    /// array cannot be had, which is reported. An empty array does not consult the source.
    static std::optional<AnyArray> Filled(ElementType type, int m, int n, int o,
                                          const ByteSource &source);

    ElementType Type() const { return static_cast<ElementType>(array.index()); }
    /// m, n and o.
    std::array<int, 3> Shape() const;
    std::span<const std::byte> Bytes() const;
    /// The same bytes as characters.
    std::string_view Text() const;

    /// The array itself if it has this element type, otherwise a converted copy.
    template <class T>
    HVArray<T> As() const;
    AnyArray Copy() const;

    /// Equal element types, sizes and bits.
    bool operator==(const AnyArray &other) const;

    using Variant = std::variant<HVArray<double>, HVArray<float>, HVArray<int>, HVArray<short>,
                                 HVArray<unsigned short>, HVArray<char>, HVArray<unsigned char>>;

private:
    Variant array;
};

template <class T, std::size_t index = 0>
constexpr ElementType ElementTypeOf()
{
    if constexpr (std::same_as<std::variant_alternative_t<index, AnyArray::Variant>, HVArray<T>>)
        return static_cast<ElementType>(index);
    else
        return ElementTypeOf<T, index + 1>();
}

} // namespace HVDetail
