#pragma once

#include <ZEDozeva/DataFile/HVDataStorage.h>

#include <array>
#include <optional>
#include <tuple>

namespace HVDetail {

/// The numbers of a value that is saved as an array of a fixed length, in any shape. Another length
/// is reported at "ReadFromArray(`type`)" and gives nothing.
template <std::size_t length>
std::optional<std::array<double, length>>
FixedLength(const HVDoubleArray &saved, const char *type,
            const char *message = "Invalid length of array.")
{
    if (saved.Length() != static_cast<int>(length)) {
        HVErrorMessage(std::string("ReadFromArray(") + type + ")", message);
        return std::nullopt;
    }
    std::array<double, length> numbers;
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

} // namespace HVDetail
