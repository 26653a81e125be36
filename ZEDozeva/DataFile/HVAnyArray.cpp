/*
 * Holds an array whose element type is known only at run time and passes requests to code for the
 * held type. Filled picks the type from a table and lets the source write straight into the new
 * memory. Bytes and Text are views of the entries, not copies.
 */
#include <ZEDozeva/Arrays/HVArrayConversion.h>
#include <ZEDozeva/DataFile/HVAnyArray.h>

namespace HVDetail {

namespace {

template <class T>
std::optional<AnyArray> FilledWith(int m, int n, int o, const ByteSource &source)
{
    HVMutableArray<T> array(m, n, o);
    // An empty array is a valid result if a size is not positive, and the source is not called;
    // with all sizes positive it means the allocation failed.
    if (array.IsEmpty() ? std::min({m, n, o}) > 0
                        : !source(std::as_writable_bytes(std::span(array.begin(), array.end()))))
        return std::nullopt;
    return array;
}

} // namespace

std::optional<AnyArray> AnyArray::Filled(ElementType type, int m, int n, int o,
                                         const ByteSource &source)
{
    // Indexed by type, so the order of these entries decides which element type is filled.
    constexpr PerElementType<decltype(&FilledWith<double>)> kFill{
        FilledWith<double>,         FilledWith<float>, FilledWith<int>,          FilledWith<short>,
        FilledWith<unsigned short>, FilledWith<char>,  FilledWith<unsigned char>};
    return kFill[type](m, n, o, source);
}

std::array<int, 3> AnyArray::Shape() const
{
    return std::visit([](const auto &a) { return std::array{a.m(), a.n(), a.o()}; }, array);
}

std::span<const std::byte> AnyArray::Bytes() const
{
    return std::visit([](const auto &a) { return std::as_bytes(std::span(a.begin(), a.end())); },
                      array);
}

std::string_view AnyArray::Text() const
{
    const std::span<const std::byte> bytes = Bytes();
    return {reinterpret_cast<const char *>(bytes.data()), bytes.size()};
}

template <class T>
HVArray<T> AnyArray::As() const
{
    if (const auto *same = std::get_if<HVArray<T>>(&array))
        return *same;
    return std::visit([](const auto &a) { return Converted<T>(a); }, array);
}

// The template body is in this file, so other files link against these instances.
template HVDoubleArray AnyArray::As() const;
template HVFloatArray AnyArray::As() const;
template HVIntArray AnyArray::As() const;
template HVShortIntArray AnyArray::As() const;
template HVUShortIntArray AnyArray::As() const;
template HVCharArray AnyArray::As() const;
template HVUCharArray AnyArray::As() const;

AnyArray AnyArray::Copy() const
{
    return std::visit([](const auto &a) { return AnyArray(a.Copy()); }, array);
}

bool AnyArray::operator==(const AnyArray &other) const
{
    // Different element types compare unequal, even where the numbers agree.
    return array == other.array;
}

} // namespace HVDetail
