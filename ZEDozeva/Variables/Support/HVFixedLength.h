#pragma once

#include <ZEDozeva/DataFile/HVDataStorage.h>

#include <array>
#include <optional>
#include <tuple>

namespace HVDetail {

/// The numbers of a value that is saved as an array of a fixed length, in any shape. Another length
/// is reported at "ReadFromArray(`type`)" and gives nothing.
template <std::size_t length, class T>
std::optional<std::array<T, length>> FixedLength(const HVArray<T> &saved, const char *type,
                                                 const char *message = "Invalid length of array.")
{
    if (saved.Length() != static_cast<int>(length)) {
        HVErrorMessage(std::string("ReadFromArray(") + type + ")", message);
        return std::nullopt;
    }
    std::array<T, length> numbers;
    std::copy_n(saved.begin(), length, numbers.begin());
    return numbers;
}

/// Reads a value whose constructor takes its saved numbers in order; the default value if they are
/// not there.
template <class T, std::size_t length>
T ReadFixedLength(const HVDataStorage &storage, const std::string &name, const char *type)
{
    const auto numbers = FixedLength<length>(storage.ReadDoubleArray(name), type);
    return numbers ? std::make_from_tuple<T>(*numbers) : T();
}

template <class Point>
concept InSpace = std::is_member_object_pointer_v<decltype(&Point::z)>;

/// A matrix with one column for each point or vector: its x, y and, in space, z.
template <class T, class... Points>
HVArray<T> ColumnsOf(const Points &...points)
{
    constexpr bool inSpace = (InSpace<Points> && ...);
    HVMutableArray<T> matrix(inSpace ? 3 : 2, sizeof...(points));
    int at = 0;
    const auto append = [&](const auto &point) {
        matrix(at++) = static_cast<T>(point.x);
        matrix(at++) = static_cast<T>(point.y);
        if constexpr (inSpace)
            matrix(at++) = static_cast<T>(point.z);
    };
    (append(points), ...);
    return matrix;
}

} // namespace HVDetail
