/*
 * Turns the numbers and names in a binary data file into table entries and back. An entry is 28
 * bytes of numbers, then the name with its closing zero, then the data; its first number is the
 * length of all three. WalkEntries steps from entry to entry by that length, and EntryHead writes
 * the same layout, so the two must agree on the order of the fields.
 */
#include <ZEDozeva/DataFile/HVDataFileFormat.h>
#include <ZEDozeva/DataFile/HVEndianSwap.h>

#include <cstring>

namespace HVDetail {

namespace {

// The explicit length takes in the literal's closing zero: 23 characters and the zero make 24
// bytes, and a header must match in all of them.
constexpr std::string_view kLittleEndianHeader("Quellmar Binary File LE", kFileHeaderBytes);
constexpr std::string_view kBigEndianHeader("Quellmar Binary File BE", kFileHeaderBytes);
constexpr std::string_view kOldBigEndianHeader("Quellmar Binary File v1", kFileHeaderBytes);
constexpr int kHighestTypeCode = 2000;

/// The fields of an entry header, in the order of the file.
struct HVDataFileStructure {
    std::int64_t entryLength;
    int type;
    int m;
    int n;
    int o;
    int nameLength;

    // Asks only for what a walk needs. A length that covers the head keeps the data size from
    // being negative and moves the walk forward; sizes that disagree with the data still pass.
    bool IsValid() const
    {
        return type <= kHighestTypeCode && nameLength >= 1 && nameLength <= kLongestNameBytes &&
               entryLength >= kEntryHeaderBytes + nameLength;
    }

    HVDataEntry EntryAt(std::int64_t start) const
    {
        // With `start` 24, a name field of 4 bytes and an entry length of 40, the head takes 32
        // bytes, so 8 bytes of data begin at 56.
        const int headBytes = kEntryHeaderBytes + nameLength;
        return {m, n, o, type, start + headBytes, entryLength - headBytes};
    }
};

HVDataFileStructure DecodeEntryHeader(const char *bytes, bool swap)
{
    const auto field = [&](int offset) { return LoadNumber<int>(bytes + offset, swap); };
    return {LoadNumber<std::int64_t>(bytes, swap),
            field(8),
            field(12),
            field(16),
            field(20),
            field(24)};
}

/// Whether a writer could have begun an entry so; `name` is as much of its field as there is.
bool LooksWritten(const HVDataFileStructure &header, std::string_view name)
{
    const HVDataEntry entry = header.EntryAt(0);
    // The file may end inside the name, so the closing zero is expected only if the whole field is
    // there. For a field of 4 bytes, "abc" with its zero passes, and so does a lone "ab"; an
    // earlier zero fails.
    const auto textLength = std::min<std::size_t>(name.size(), header.nameLength - 1);
    return NeededBytes(entry) == entry.dataBytes && BeforeZero(name).size() == textLength;
}

} // namespace

std::optional<ElementType> ElementTypeOfCode(int code)
{
    return code == kDataFileStringCode ? ElementType::UChar : kDataFileCodes.Find(code);
}

std::optional<std::int64_t> NeededBytes(const HVDataEntry &entry)
{
    const std::optional<ElementType> type = ElementTypeOfCode(entry.type);
    const std::optional<int> count = ElementCount(entry.m, entry.n, entry.o);
    if (!type || !count)
        return std::nullopt;
    return std::int64_t{*count} * kElementBytes[*type];
}

std::string_view FileHeader(bool swap)
{
    // The file is big-endian if just one of the two holds: on a little-endian machine, `swap` asks
    // for the big-endian header.
    return swap != kMachineIsBigEndian ? kBigEndianHeader : kLittleEndianHeader;
}

std::optional<bool> SwapOfFileHeader(std::string_view bytes)
{
    if (bytes == kLittleEndianHeader)
        return kMachineIsBigEndian;
    if (bytes == kBigEndianHeader || bytes == kOldBigEndianHeader)
        return !kMachineIsBigEndian;
    return std::nullopt;
}

bool IsUnfinishedFileHeader(std::string_view bytes)
{
    // No bytes at all count as unfinished too, since every string starts with the empty one.
    return bytes.size() < kFileHeaderBytes &&
           (kLittleEndianHeader.starts_with(bytes) || kBigEndianHeader.starts_with(bytes) ||
            kOldBigEndianHeader.starts_with(bytes));
}

std::string EntryHead(const std::string &name, const HVDataEntry &entry, bool swap)
{
    std::string head;
    EntryHead(head, name, entry, swap);
    return head;
}

void EntryHead(std::string &head, const std::string &name, const HVDataEntry &entry, bool swap)
{
    // Made for every entry, so in one piece.
    const int nameLength = static_cast<int>(name.size()) + 1;
    head.resize(kEntryHeaderBytes + nameLength);
    char *end = StoreNumber<std::int64_t>(head.data(),
                                          kEntryHeaderBytes + nameLength + entry.dataBytes, swap);
    for (const int field : {entry.type, entry.m, entry.n, entry.o, nameLength})
        end = StoreNumber(end, field, swap);
    std::memcpy(end, name.c_str(), nameLength);
}

WalkEnd WalkEntries(FileWindow &file, std::int64_t offset, bool swap, TableOfContents &table)
{
    while (offset < file.Length()) {
        const std::int64_t left = file.Length() - offset;
        if (left < kEntryHeaderBytes)
            return {offset, Tail::Unfinished};
        const std::string_view bytes = file.At(offset, kEntryHeaderBytes);
        if (bytes.size() < kEntryHeaderBytes) // a read error, which must never lead to a cut
            return {offset, Tail::Invalid};
        const HVDataFileStructure header = DecodeEntryHeader(bytes.data(), swap);
        if (!header.IsValid())
            return {offset, Tail::Invalid};

        const std::string_view field = file.At(offset + kEntryHeaderBytes, header.nameLength);
        // Compared with what is left, not added to `offset`, because a damaged length could
        // overflow the sum.
        if (header.entryLength > left)
            return {offset, LooksWritten(header, field) ? Tail::Unfinished : Tail::Doubtful};
        const std::string_view name = BeforeZero(field);
        // Either the name has no closing zero, or a failed read cut the field short.
        if (name.size() == field.size())
            return {offset, Tail::Invalid};

        table.Set(name, header.EntryAt(offset));
        offset += header.entryLength;
    }
    return {offset, Tail::Nothing};
}

} // namespace HVDetail
