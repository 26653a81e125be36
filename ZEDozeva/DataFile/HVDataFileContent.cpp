#include <ZEDozeva/DataFile/HVDataFileContent.h>
#include <ZEDozeva/DataFile/HVEndianSwap.h>
#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Support/HVPrint.h>

using namespace HVDetail;

namespace {

constexpr const char *kNotADataFile = "Not a valid Quellmar binary format.";

bool IsForeign(HVFile::Endian endian)
{
    return endian == (kMachineIsBigEndian ? HVFile::LittleEndian : HVFile::BigEndian);
}

} // namespace

HVDataFileContent::HVDataFileContent(const HVFile &handle)
    : file(handle, "HVDataFile"), swapBytes(IsForeign(handle.EndianType()))
{
    Guarded("HVDataFile::ReadInContent", [&] { ReadInContent(); });
}

void HVDataFileContent::ReadInContent()
{
    lengthWhenOpened = file.Length();
    if (lengthWhenOpened == 0)
        return;
    // A handle that earlier saves have left at the end means the whole file.
    if (const std::int64_t position = File().Position(); position < lengthWhenOpened)
        headerOffset = std::max<std::int64_t>(position, 0);

    FileWindow window(File(), lengthWhenOpened);
    const std::string_view header = window.At(headerOffset, kFileHeaderBytes);
    // The first save of a new file is on its way, and only part of the header is on the disk yet.
    if (headerOffset + std::ssize(header) == lengthWhenOpened && IsUnfinishedFileHeader(header))
        return;
    const std::optional<bool> swap = SwapOfFileHeader(header);
    if (!swap)
        return HVErrorMessage("HVDataFile::ReadInContent", kNotADataFile);
    swapBytes = *swap;

    IndexedEntries listed{};
    Tail tail = Tail::Nothing;
    if (!Allocating("HVDataFile::ReadInContent", [&] {
            listed = ReadIndex(File().Name(), window, headerOffset + kFileHeaderBytes, swapBytes);
            tail = WalkEntries(window, listed.walkFrom, swapBytes, listed.table).tail;
        }))
        return;
    entries = std::move(listed.table);
    indexIsStale = listed.isStale;
    if (tail == Tail::Invalid)
        HVErrorMessage("Reading In File Content", "Invalid file format.");
}

std::optional<AnyArray> HVDataFileContent::Read(const std::string &name, const HVDataEntry &entry,
                                                const char *location)
{
    const std::optional<std::int64_t> needed = NeededBytes(entry);
    if (!needed || *needed > entry.dataBytes) {
        ReportInvalidSize(location, name);
        return std::nullopt;
    }
    return file.ReadArray(entry.location, *ElementTypeOfCode(entry.type), entry.m, entry.n, entry.o,
                          swapBytes, location);
}

// Where memory runs out, nothing after the failing step happens, and the next save walks the file
// again: an entry is listed only once it is whole in the file.
void HVDataFileContent::Append(const std::string &name, const HVDataEntry &entry,
                               std::span<const std::byte> data)
{
    if (!TryAllocating([&] { AppendEntry(name, entry, data); })) {
        isPrepared = false;
        RefuseForMemory("HVDataFile::Save");
    }
}

void HVDataFileContent::AppendEntry(const std::string &name, HVDataEntry entry,
                                    std::span<const std::byte> data)
{
    if (!file.CanSave("Empty File.") || !file.CanSaveName(name))
        return;
    entry.dataBytes = std::ssize(data);
    if (kEntryHeaderBytes + std::ssize(name) + 1 + entry.dataBytes > INT_MAX) {
        file.RefuseSave("The variable " + Quoted(name) + " is too large.");
        return;
    }
    if (!PrepareToAppend())
        return;

    const ElementType type = *ElementTypeOfCode(entry.type);
    EntryHead(head, name, entry, swapBytes);
    const std::optional<std::int64_t> location =
        file.Append(head, data, swapBytes ? kElementBytes[type] : 1);
    if (!location)
        return;
    entry.location = *location;
    // The entry is in the file but not in the table, so the next save walks the file again.
    if (!Allocating("HVDataFile::Save", [&] { entries.Set(name, entry); })) {
        isPrepared = false;
        return;
    }

    // The table lacks what another writer has saved, and a record behind that would hide it.
    if (!index || file.HasOtherWriter())
        return;
    if (type == ElementType::Double && data.size() == sizeof(double))
        index->Add(name, entry, LoadNumber<double>(data.data(), false));
    else
        index->Add(name, entry, std::nullopt);
}

// Asked each time: a child that fork makes inherits a prepared handle, which it may not write.
bool HVDataFileContent::PrepareToAppend()
{
    if (!file.CanSave("Empty File."))
        return false;
    if (!isPrepared)
        isPrepared = RepairEnd();
    return isPrepared;
}

// Cutting is the one step that removes bytes, so nothing learnt on opening is trusted here: the
// file is measured and walked again. If its length has changed, somebody else has written it, and
// what looks unfinished may be about to be finished; unless this handle holds the lock, which that
// writer has then given up, by closing the file or by dying.
bool HVDataFileContent::RepairEnd()
{
    FileWindow window(File(), file.Length());
    if (window.Length() == 0)
        return WriteHeader();
    const bool mayCut = window.Length() == lengthWhenOpened || File().HoldsWriteLock();

    const std::string_view header = window.At(headerOffset, kFileHeaderBytes);
    if (mayCut && std::ssize(header) == window.Length() && IsUnfinishedFileHeader(header))
        return file.Cut(0) && WriteHeader();
    const std::optional<bool> swap = SwapOfFileHeader(header);
    if (!swap)
        return file.RefuseSave(kNotADataFile);

    TableOfContents found;
    WalkEnd end{};
    if (!Allocating("HVDataFile::Save", [&] {
            end = WalkEntries(window, headerOffset + kFileHeaderBytes, *swap, found);
        }))
        return false;
    if (end.tail == Tail::Doubtful || end.tail == Tail::Invalid)
        return file.RefuseSave("The end of the file is unreadable.");
    const bool cuts = mayCut && end.tail == Tail::Unfinished;
    if (cuts && !file.Cut(end.offset))
        return false;

    const bool indexMisled = mayCut && entries != found;
    swapBytes = *swap;
    entries = std::move(found);
    return !(cuts || indexIsStale || indexMisled || (index && !mayCut)) || RenewIndex();
}

bool HVDataFileContent::WriteHeader()
{
    entries.clear();
    return RenewIndex() && file.Append(FileHeader(swapBytes)).has_value();
}

// An index that lists what the file no longer holds must not stay behind the next save, so a
// renewal that finds no memory is reported and tried again by the next save.
bool HVDataFileContent::RenewIndex()
{
    const bool isRenewed = TryAllocating([&] {
        if (!index)
            return RemoveIndex(File().Name());
        index.reset();
        StartIndex();
    });
    indexIsStale = !isRenewed;
    return isRenewed || RefuseForMemory("HVDataFile::Save");
}

void HVDataFileContent::StartIndex()
{
    if (index || !File().IsOpen())
        return;
    if (File().RefusesInherited("HVDataFile::SaveIndex"))
        return;
    file.Flush();
    const TableOfContents nothing;
    index = IndexWriter::Start(File().Name(), file.HasOtherWriter() ? nothing : entries, swapBytes);
}

void HVDataFileContent::Flush()
{
    file.Flush();
    if (index)
        index->Flush();
}
