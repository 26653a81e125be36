#include <ZEDozeva/DataFile/HVDataFileIndex.h>
#include <ZEDozeva/DataFile/HVEndianSwap.h>
#include <ZEDozeva/Support/HVAllocation.h>

#include <algorithm>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace HVDetail {

namespace {

constexpr unsigned short kLeadingWord = 8;
constexpr int kLeadingWordBytes = 2;
constexpr int kRecordHeadBytes = 25;
/// Added to the type code of a record that carries its entry's value.
constexpr int kValueFollows = 100;

std::string IndexName(std::string_view dataName)
{
    constexpr std::string_view kExtension = ".hvbin";
    if (dataName.ends_with(kExtension))
        dataName.remove_suffix(kExtension.size());
    return std::string(dataName) + ".index";
}

std::optional<FileWindow> OpenIndex(const std::string &dataName)
{
    const std::string name = IndexName(dataName);
    if (!HVFile::CanOpen(name, HVFile::OpenReadOnly))
        return std::nullopt;
    const HVFile file(name, HVFile::OpenReadOnly);
    return FileWindow(file, file.Length());
}

enum class IndexEnd { Whole, InsideRecord, BadRecord };

/// Calls `take(name, entry)` for each record, up to the first that is bad or incomplete.
template <class Take>
IndexEnd ReadRecords(FileWindow &index, std::int64_t firstEntry, bool swap, Take take)
{
    for (std::int64_t offset = kLeadingWordBytes; offset < index.Length();) {
        const std::string_view head = index.At(offset, kRecordHeadBytes);
        if (head.size() < kRecordHeadBytes)
            return IndexEnd::InsideRecord;
        const auto field = [&](int at) { return LoadNumber<int>(&head[at], swap); };
        const int typeByte = static_cast<unsigned char>(head[8]);
        const int nameLength = field(21);
        HVDataEntry entry{field(9), field(13), field(17), typeByte % kValueFollows,
                          LoadNumber<std::int64_t>(head.data(), swap)};

        const std::optional<std::int64_t> needed = NeededBytes(entry);
        if (!needed || nameLength < 1 || nameLength > kLongestNameBytes ||
            entry.location < firstEntry + kEntryHeaderBytes + nameLength)
            return IndexEnd::BadRecord;
        entry.dataBytes = *needed;

        offset += kRecordHeadBytes;
        if (typeByte > kValueFollows)
            offset += kElementBytes[*ElementTypeOfCode(entry.type)];
        const std::string_view name = index.At(offset, nameLength);
        if (std::ssize(name) < nameLength)
            return IndexEnd::InsideRecord;
        take(std::string(BeforeZero(name)), entry);
        offset += nameLength;
    }
    return IndexEnd::Whole;
}

bool DataFileHolds(FileWindow &data, const std::string &name, const HVDataEntry &entry, bool swap)
{
    const std::string head = EntryHead(name, entry, swap);
    const int length = static_cast<int>(head.size());
    return entry.location >= length && data.At(entry.location - length, length) == head;
}

bool ReadsAsIndex(FileWindow &file)
{
    // The leading word and the records each come in either byte order.
    const std::string_view word = file.At(0, kLeadingWordBytes);
    const auto hasLeadingWord = [&](bool swap) {
        return word.size() == kLeadingWordBytes &&
               LoadNumber<unsigned short>(word.data(), swap) == kLeadingWord;
    };
    const auto hasRecords = [&](bool swap) {
        bool hasOne = false;
        const auto note = [&](const std::string &, const HVDataEntry &) { hasOne = true; };
        return ReadRecords(file, kFileHeaderBytes, swap, note) != IndexEnd::BadRecord || hasOne;
    };
    return (hasLeadingWord(false) || hasLeadingWord(true)) &&
           (hasRecords(false) || hasRecords(true));
}

} // namespace

IndexedEntries ReadIndex(const std::string &dataName, FileWindow &data, std::int64_t firstEntry,
                         bool swap)
{
    IndexedEntries result{{}, firstEntry};
    std::optional<FileWindow> index = OpenIndex(dataName);
    if (!index)
        return result;

    std::string furthestName;
    HVDataEntry furthest;
    const auto take = [&](const std::string &name, const HVDataEntry &entry) {
        if (entry.location > data.Length() - entry.dataBytes) {
            result.isStale = true;
            return;
        }
        if (entry.location + entry.dataBytes > result.walkFrom) {
            result.walkFrom = entry.location + entry.dataBytes;
            furthestName = name;
            furthest = entry;
        }
        result.table.Set(name, entry);
    };
    // A skipped record may be for a name that also has an earlier entry, which only a walk from the
    // start finds.
    if (ReadRecords(*index, firstEntry, swap, take) != IndexEnd::Whole || result.isStale)
        result.walkFrom = firstEntry;

    if (!result.table.empty() && !DataFileHolds(data, furthestName, furthest, swap))
        return {{}, firstEntry, true};
    return result;
}

// What is not a regular file is no index, and is left alone without a report.
void RemoveIndex(const std::string &dataName)
{
    struct stat status {};
    if (stat(IndexName(dataName).c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return;
    if (std::optional<FileWindow> file = OpenIndex(dataName); file && ReadsAsIndex(*file))
        unlink(IndexName(dataName).c_str());
}

std::optional<IndexWriter> IndexWriter::Start(const std::string &dataName,
                                              const TableOfContents &table, bool swap)
{
    IndexWriter writer(IndexName(dataName), swap);
    if (!writer.IsOpen()) {
        HVErrorMessage("HVDataFile::SaveIndex", "Could not create the index file");
        return std::nullopt;
    }
    if (!writer.file->WriteUnsignedShort(kLeadingWord))
        writer.GiveUp();
    writer.Flush();

    // No record can describe an entry of an unknown type or with sizes that disagree with its
    // length. Leaving out only that one would hide it, so the index then stays without records.
    const auto fitsRecord = [](const auto &row) {
        return NeededBytes(row.second) == row.second.dataBytes;
    };
    if (!std::ranges::all_of(table, fitsRecord))
        writer.file.reset();
    else if (writer.IsOpen() && !table.empty() && !TryAllocating([&] { writer.AddAll(table); }))
        writer.GiveUp();
    return writer;
}

// These records are in name order, so some without the rest would leave gaps. The first is written
// last: if a crash comes before that, its place reads as a bad record and the index lists nothing.
void IndexWriter::AddAll(const TableOfContents &table)
{
    std::vector<std::pair<std::string_view, TableOfContents::const_iterator>> rows;
    rows.reserve(table.size());
    for (auto row = table.begin(); row != table.end(); ++row)
        rows.emplace_back(row->first, row);
    std::ranges::sort(rows, {}, &decltype(rows)::value_type::first);

    const auto entryOf = [](const auto &row) { return (*row.second).second; };
    const std::string_view firstName = rows.front().first;
    file->MovePosition(kRecordHeadBytes + std::ssize(firstName) + 1);
    for (auto row = std::next(rows.begin()); row != rows.end(); ++row)
        Add(std::string(row->first), entryOf(*row), std::nullopt);
    Flush();

    if (!IsOpen())
        return;
    file->SetPosition(kLeadingWordBytes);
    Add(std::string(firstName), entryOf(rows.front()), std::nullopt);
    Flush();
    if (IsOpen())
        file->MoveToEnd();
}

// A record that is left out would hide its entry from readers, so the index goes with it.
void IndexWriter::Add(const std::string &name, const HVDataEntry &entry,
                      std::optional<double> number)
{
    if (!IsOpen())
        return;
    bool isWritten = false;
    if (!Allocating("HVDataFile::SaveIndex",
                    [&] {
                        std::string record;
                        AppendNumber(record, entry.location, swap);
                        record += static_cast<char>(entry.type + (number ? kValueFollows : 0));
                        for (const int field :
                             {entry.m, entry.n, entry.o, static_cast<int>(name.size()) + 1})
                            AppendNumber(record, field, swap);
                        if (number)
                            AppendNumber(record, *number, swap);
                        isWritten =
                            file->WriteRaw(record.data(), static_cast<int>(record.size())) &&
                            file->WriteStringWithZero(name);
                    }) ||
        !isWritten)
        GiveUp();
}

// What a child's inherited handle has buffered is its parent's to write.
void IndexWriter::Flush()
{
    bool isFlushed = false;
    if (IsOpen() && !file->IsInherited() &&
        !(TryAllocating([&] { isFlushed = file->Flush(); }) && isFlushed))
        GiveUp();
}

// A child's inherited handle lets go of the index, which stays its parent's.
void IndexWriter::GiveUp()
{
    if (!file)
        return;
    if (!file->IsInherited())
        unlink(name.c_str());
    file.reset();
}

} // namespace HVDetail
