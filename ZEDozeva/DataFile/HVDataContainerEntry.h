#pragma once

#include <ZEDozeva/DataFile/HVAnyArray.h>
#include <ZEDozeva/DataFile/HVDataStorage.h>

#include <map>

namespace HVDetail {

/// The type codes of a container, in memory and on the wire. They are not those of a data file.
inline constexpr int kNoEntryCode = 0;
inline constexpr int kStringEntryCode = 1;
inline constexpr PerElementType<int> kArrayEntryCodes{2, 3, 4, 6, 7, 8, 9};

} // namespace HVDetail

/// One variable of an `HVDataContainer`. Copies share the arrays.
struct HVDataContainerEntry {
    /// Type 0, which also stands for a missing variable.
    HVDataContainerEntry() = default;
    HVDataContainerEntry(std::string text);
    HVDataContainerEntry(const HVDetail::AnyArray &array);

    /// The array that the type selects; nothing for a string and for an unknown type.
    std::optional<HVDetail::AnyArray> Array() const;

    /// 0 if the type selects no array.
    int m() const;
    int n() const;
    int o() const;

    /// Compares the types and, bit for bit, the member that they select.
    bool operator==(const HVDataContainerEntry &other) const;

    /// Selects the member that holds the value; each member names its code.
    int type = HVDetail::kNoEntryCode;
    std::string text;             ///< 1
    HVDoubleArray doubleArray;    ///< 2
    HVFloatArray floatArray;      ///< 3
    HVIntArray intArray;          ///< 4
    HVShortIntArray shortArray;   ///< 6
    HVUShortIntArray ushortArray; ///< 7
    HVCharArray charArray;        ///< 8
    HVUCharArray ucharArray;      ///< 9
};

namespace HVDetail {

/// In ascending byte order of the names.
using ContainerContent = std::map<std::string, HVDataContainerEntry>;

} // namespace HVDetail
