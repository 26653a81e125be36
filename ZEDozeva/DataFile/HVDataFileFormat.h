#pragma once

#include <ZEDozeva/DataFile/HVDataEntry.h>
#include <ZEDozeva/DataFile/HVEntryFile.h>
#include <ZEDozeva/DataFile/HVTableOfContents.h>

/// \file
/// The bytes of a binary data file. docs/data-file.md describes them.

namespace HVDetail {

inline constexpr int kFileHeaderBytes = 24;
inline constexpr int kEntryHeaderBytes = 28;

inline constexpr PerElementType<int> kDataFileCodes{1, 2, 8, 10, 9, 12, 11};
inline constexpr int kDataFileStringCode = 20;

/// The type of the elements behind a code; a string consists of unsigned bytes.
std::optional<ElementType> ElementTypeOfCode(int code);

/// The bytes that an entry's type and sizes ask for. Nothing if they describe no array.
std::optional<std::int64_t> NeededBytes(const HVDataEntry &entry);

/// `swap`, here and below, says that the file's byte order is not this machine's.
std::string_view FileHeader(bool swap);

/// The `swap` that a file header calls for, or nothing if the bytes are not one.
std::optional<bool> SwapOfFileHeader(std::string_view bytes);

/// Whether the bytes are the start of a file header, but not all of it.
bool IsUnfinishedFileHeader(std::string_view bytes);

/// The entry header and the name.
std::string EntryHead(const std::string &name, const HVDataEntry &entry, bool swap);
/// The same in place of what `head` holds, whose buffer is used again.
void EntryHead(std::string &head, const std::string &name, const HVDataEntry &entry, bool swap);

/// What lies behind the last whole entry.
enum class Tail {
    Nothing,
    Unfinished, ///< plainly the start of one entry, as a crash leaves it
    Doubtful,   ///< claims more than the file holds, and is not what a writer would have begun
    Invalid
};

struct WalkEnd {
    std::int64_t offset;
    Tail tail;
};

/// Enters the entries from `offset` on into `table`, until one is not whole.
WalkEnd WalkEntries(FileWindow &file, std::int64_t offset, bool swap, TableOfContents &table);

} // namespace HVDetail
