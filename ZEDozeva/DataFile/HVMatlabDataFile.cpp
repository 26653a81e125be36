/*
 * Keeps named arrays in a MATLAB level 4 file, by way of a table in memory that maps each name to
 * its header and the byte range of its data. The table comes from a scan when the file is opened;
 * reads look a name up there, check that the file still reaches the end of the entry, and then
 * load the bytes. Saves meet in `AppendMatrix`, which asks `TakesSaves`, reserves places in the
 * table, appends, and fills the places in once the write has succeeded. Copies of a data file
 * share one content object, so a save through one shows in the others.
 */
#include <ZEDozeva/DataFile/HVEndianSwap.h>
#include <ZEDozeva/DataFile/HVListing.h>
#include <ZEDozeva/DataFile/HVMatlabDataFile.h>
#include <ZEDozeva/DataFile/HVMatlabFormat.h>
#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Support/HVPrint.h>

#include <tuple>
#include <utility>

using namespace HVDetail;

struct HVMatlabDataFileContent {
    explicit HVMatlabDataFileContent(const HVFile &handle)
        : file(handle, "HVMatlabDataFile"), scannedLength(file.Length()),
          table(ScanMatlabFile({handle, scannedLength}))
    {}

    /// At the first save. A file that has changed since it was scanned, and whose lock this handle
    /// now holds, was written by another that has gone: the table and the end of the file are
    /// learnt again, so that no save misses what that one saved or goes behind what it left undone.
    void TakeOverFromEarlierWriter()
    {
        // The flag is set at the first call whatever follows, so there is one rescan at most.
        // Later the file has grown by this handle's own saves, and a length other than
        // `scannedLength` would no longer point to another writer.
        if (std::exchange(hasTakenOver, true) || !file.File().HoldsWriteLock())
            return;
        if (const std::int64_t length = file.Length(); length != scannedLength)
            table = ScanMatlabFile({file.File(), length});
    }

    /// Null for a missing name.
    const HVMatlabDataEntry *FindVariable(const std::string &name) const
    {
        // The pointer leads into the map. It survives the insertion of other names, but not a
        // rescan, which replaces the table.
        const auto found = table.entries.find(name);
        return found == table.entries.end() ? nullptr : &found->second;
    }

    std::optional<ElementType> TypeOf(const std::string &name) const
    {
        // Empty for a missing name and for a code that has no element type. The scan rounds a code
        // down to tens to find the element size, so an entry of type 11 is listed with the size
        // for 10, but 11 itself is not in `kMatlabCodes`.
        const HVMatlabDataEntry *entry = FindVariable(name);
        return entry ? kMatlabCodes.Find(entry->header.type) : std::nullopt;
    }

    /// Whether the file holds all that the entry claims; reports if not.
    bool Holds(const std::string &name, const HVMatlabDataEntry &entry, const char *location)
    {
        // Asked at each read, because the file can have become shorter since the scan. The product
        // of rows and columns must also pass `ElementCount`, which the scan does not ask for.
        if (ElementCount(entry.header.mrows, entry.header.ncols) && file.Reaches(entry.end))
            return true;
        ReportInvalidSize(location, name);
        return false;
    }

    // The order of these members matters: the file is opened first, then its length is taken, and
    // the table is scanned up to just that length.
    EntryFile file;
    std::int64_t scannedLength;
    MatlabContents table;
    bool hasTakenOver = false;
};

namespace {

constexpr const char *kCompanion = "_3D";
constexpr ElementType kText = ElementType::Char;
constexpr const char *kSaveLocation = "HVMatlabDataFile::Save";

/// A place in the table for an entry on its way to the file, made before anything is written. It
/// goes again unless the entry is filled in, and an entry that it replaces stays until then.
class TableSlot {
public:
    TableSlot(std::map<std::string, HVMatlabDataEntry> &entries, const std::string &name)
        : entries(entries)
    {
        // `try_emplace` leaves an existing entry as it is and gives false, so the earlier value of
        // a name stays readable while its successor is being written.
        std::tie(place, isNew) = entries.try_emplace(name);
    }
    // A copy would erase the same place a second time.
    TableSlot(const TableSlot &) = delete;
    TableSlot &operator=(const TableSlot &) = delete;
    ~TableSlot()
    {
        if (isNew && !isFilled)
            entries.erase(place);
    }

    void Fill(const HVMatlabDataEntry &entry)
    {
        // Copies plain numbers and so cannot fail, which matters because the bytes are already in
        // the file by now.
        place->second = entry;
        isFilled = true;
    }

private:
    // The slot must not outlive the table or see it replaced. `AppendMatrix` therefore makes its
    // slots after `TakesSaves`, which may scan the file again.
    std::map<std::string, HVMatlabDataEntry> &entries;
    std::map<std::string, HVMatlabDataEntry>::iterator place;
    bool isNew = false;
    bool isFilled = false;
};

void ReportUnreadableType(ElementType wanted)
{
    if (wanted == ElementType::Short)
        HVErrorMessage("dataFile.ReadShortArray(name)", "Illegal type.");
    else if (wanted == ElementType::UShort)
        HVErrorMessage("dataFile.ReadUShortArray(name)", "Illegal type.");
    else
        HVErrorMessage(kReadLocations[wanted],
                       wanted == kText ? "Haven't taken care of this case." : "Illegal type.");
}

bool FillWithZeros(std::span<std::byte> bytes)
{
    std::ranges::fill(bytes, std::byte{0});
    return true;
}

std::string LineFor(const HVMatlabDataFile &file, const std::string &name, const FMatrix &header)
{
    // Numbers are read by a function handed to `ArraySummary`, while text is read here. The first
    // factor of the text length is widened, so that the product of two ints cannot overflow.
    const std::optional<ElementType> type = kMatlabCodes.Find(header.type);
    if (type == kText)
        return ListingLine(
            name, kStringTag,
            TextSummary(file.ReadString(name), std::int64_t{header.mrows} * header.ncols));
    return ListingLine(
        name, type ? kTypeTags[*type] : kUnknownTag,
        ArraySummary(header.mrows, header.ncols, 1, [&] { return file.ReadNumber(name); }));
}

} // namespace

HVMatlabDataFile::HVMatlabDataFile() : HVMatlabDataFile(HVFile()) {}

HVMatlabDataFile::HVMatlabDataFile(const std::string &name, HVFile::OpenType type)
    : HVMatlabDataFile(HVFile(name, type))
{}

HVMatlabDataFile::HVMatlabDataFile(const HVFile &file)
    : content(std::make_shared<HVMatlabDataFileContent>(file))
{}

HVMutablePointer<HVDataStorage> HVMatlabDataFile::AsPointer()
{
    // The new object shares the content, so saves through the pointer appear in this table as
    // well.
    return HVMutablePointer<HVDataStorage>(std::make_shared<HVMatlabDataFile>(*this));
}

HVList<std::string> HVMatlabDataFile::AllVariableNames() const
{
    const auto list = [&]() -> HVList<std::string> { return KeysOf(content->table.entries); };
    return Guarded("HVMatlabDataFile::AllVariableNames", list, HVList<std::string>());
}

bool HVMatlabDataFile::Contains(const std::string &name) const
{
    return content->table.entries.contains(name);
}

bool HVMatlabDataFile::SavedAsDouble(const std::string &name) const
{
    // A missing name has an empty type, which equals no element type, so the answer is false
    // without a report.
    return content->TypeOf(name) == ElementType::Double;
}

bool HVMatlabDataFile::SavedAsString(const std::string &name) const
{
    return content->TypeOf(name) == kText;
}

bool HVMatlabDataFile::IsReadOnly() const
{
    return content->file.File().IsReadOnly();
}

std::FILE *HVMatlabDataFile::GetFile() const
{
    return content->file.File().GetFILE();
}

void HVMatlabDataFile::Flush() const
{
    Guarded("HVMatlabDataFile::Flush", [&] { content->file.Flush(); });
}

bool HVMatlabDataFile::TakesSaves()
{
    const auto takes = [&] {
        if (!content->file.CanSave("File is not open."))
            return false;
        // This must come before the test below, since a rescan replaces the table and with it
        // `endsInWholeEntry`. Appending behind a partial entry would put the new one where no scan
        // finds it.
        content->TakeOverFromEarlierWriter();
        return content->table.endsInWholeEntry ||
               content->file.RefuseSave("The end of the file is unreadable.");
    };
    return Guarded(kSaveLocation, takes, false);
}

bool HVMatlabDataFile::HasFailedToWrite() const
{
    return content->file.HasFailed();
}

void HVMatlabDataFile::Save(int value, const std::string &name)
{
    // A double holds each 32-bit int exactly.
    Save(static_cast<double>(value), name);
}

// A number is saved without making an array of it: a series saves a time at every step, and a
// save that takes no memory for its value cannot run out of it there.
void HVMatlabDataFile::Save(double value, const std::string &name)
{
    SaveMatrix(name, ElementType::Double, {1, 1, 1}, std::as_bytes(std::span(&value, 1)));
}

void HVMatlabDataFile::Save(const std::string &text, const std::string &name)
{
    // Text becomes a column with one byte per character: "abc" is a 3 x 1 matrix. Empty text is 0
    // x 1, which `ReadText` gives back as an empty string.
    if (const std::optional<int> length = ElementCount(std::ssize(text)))
        return SaveMatrix(name, kText, {*length, 1, 1}, std::as_bytes(std::span(text)));
    Guarded(kSaveLocation,
            [&] { content->file.RefuseSave("The variable " + Quoted(name) + " is too large."); });
}

void HVMatlabDataFile::SaveArray(const AnyArray &array, const std::string &name)
{
    SaveMatrix(name, array.Type(), array.Shape(), array.Bytes());
}

void HVMatlabDataFile::SaveMatrix(const std::string &name, ElementType type,
                                  const std::array<int, 3> &shape, std::span<const std::byte> data)
{
    Guarded(kSaveLocation, [&] { AppendMatrix(name, type, shape, data); });
}

void HVMatlabDataFile::AppendMatrix(const std::string &name, ElementType type,
                                    const std::array<int, 3> &shape,
                                    std::span<const std::byte> data)
{
    EntryFile &file = content->file;
    MatlabContents &table = content->table;
    const bool swap = table.swapBytes;
    const auto [m, n, o] = shape;
    const bool is3D = o > 1;
    const std::string companion = name + kCompanion;
    // For a 3D array the companion's name is checked, being the longer of the two that go into the
    // file.
    if (!file.CanSave("File is not open.") || !file.CanSaveName(is3D ? companion : name) ||
        !TakesSaves())
        return;

    // The companion of an earlier value would reshape this one; 0 means two-dimensional. It goes
    // out in one piece with the value, and both have their places in the table before anything is
    // written, so that nothing but a failed write can come between the file and the table.
    const bool needsCompanion =
        is3D || (Contains(name) && content->TypeOf(companion).value_or(kText) != kText &&
                 ReadInt(companion) > 0);
    const FMatrix companionHeader{kMatlabCodes[ElementType::Double], 1, 1, 0,
                                  static_cast<int>(companion.size()) + 1};
    std::string head;
    std::optional<TableSlot> companionSlot;
    if (needsCompanion) {
        companionSlot.emplace(table.entries, companion);
        head = MatrixHead(companionHeader, companion, swap);
        // A 2 x 3 x 4 array gets a companion of 2 and is itself saved as 6 x 4.
        AppendNumber(head, is3D ? static_cast<double>(m) : 0.0, swap);
    }
    // Taken before the matrix's own head is added: the length of the whole companion entry, or 0
    // without one.
    const std::int64_t companionBytes = std::ssize(head);

    const FMatrix header{kMatlabCodes[type], is3D ? m * n : m, is3D ? o : n, 0,
                         static_cast<int>(name.size()) + 1};
    head += MatrixHead(header, name, swap);
    TableSlot slot(table.entries, name);
    // Gives the offset of the data, behind the head. The last argument is the size of the units
    // whose bytes are swapped, and 1 leaves them as they are.
    const std::optional<std::int64_t> location =
        file.Append(head, data, swap ? kElementBytes[type] : 1);
    // The slots are still unfilled here, so new names leave the table and replaced entries keep
    // their old values.
    if (!location)
        return;
    // Goes back from the data to the start of the head, then past the companion. For the name "a"
    // the companion takes 20 + 5 + 8 = 33 bytes and the head of the matrix 22. Appended at 100,
    // the data start at 155, and the companion ends at 155 - 55 + 33 = 133, with its number at
    // 125.
    const std::int64_t companionEnd = *location - std::ssize(head) + companionBytes;
    if (companionSlot)
        companionSlot->Fill(
            {companionHeader, companionEnd - std::int64_t{sizeof(double)}, companionEnd});
    slot.Fill({header, *location, *location + std::ssize(data)});
}

std::optional<AnyArray> HVMatlabDataFile::ReadArray(const std::string &name,
                                                    ElementType wanted) const
{
    const HVMatlabDataEntry *entry = content->FindVariable(name);
    if (!entry)
        ReportMissing(kReadLocations[wanted], name);
    if (!entry || !content->Holds(name, *entry, kReadLocations[wanted]))
        return std::nullopt;

    const FMatrix &header = entry->header;
    // A companion above 0 splits the rows again: with 2, a 6 x 4 matrix is read as 2 x 3 x 4.
    // Without one, or with 0, the matrix keeps its two dimensions.
    const int rows = Contains(name + kCompanion) ? ReadInt(name + kCompanion) : 0;
    const auto [m, n, o] = rows > 0 ? std::array{rows, header.mrows / rows, header.ncols}
                                    : std::array{header.mrows, header.ncols, 1};

    const std::optional<ElementType> type = kMatlabCodes.Find(header.type);
    // The file is read in the type it was saved in. `wanted` decides whether text is acceptable,
    // names the place in reports, and is the type of the substitute below.
    if (type && (type != kText || wanted == kText))
        return content->file.ReadArray(entry->location, *type, m, n, o, content->table.swapBytes,
                                       kReadLocations[wanted]);
    ReportUnreadableType(wanted);
    // Unlike a missing name, an unreadable type still gives an array, of the entry's shape and
    // filled with zeros.
    return AnyArray::Filled(wanted, m, n, o, FillWithZeros);
}

std::string HVMatlabDataFile::ReadString(const std::string &name) const
{
    return Guarded(
        kReadStringLocation, [&] { return ReadText(name); }, std::string());
}

std::string HVMatlabDataFile::ReadText(const std::string &name) const
{
    const HVMatlabDataEntry *entry = content->FindVariable(name);
    if (!entry)
        ReportMissing(kReadStringLocation, name);
    // Comes before the type is tested, so an empty matrix of any type reads as an empty string
    // without a report.
    if (!entry || entry->header.mrows == 0 || entry->header.ncols == 0)
        return {};
    if (!SavedAsString(name)) {
        HVErrorMessage(kReadStringLocation,
                       "The variable " + Quoted(name) + " is not save as a string.");
        return {};
    }
    if (!content->Holds(name, *entry, kReadStringLocation))
        return {};

    // Characters are single bytes, so they need no swapping whatever the order of the file.
    const std::optional<AnyArray> bytes =
        content->file.ReadArray(entry->location, kText, entry->header.mrows, entry->header.ncols, 1,
                                false, kReadStringLocation);
    // The text ends before its first zero byte; a failed read gives an empty string.
    return TextOf(bytes ? BeforeZero(bytes->Text()) : "", kReadStringLocation);
}

void HVMatlabDataFile::printInfo() const
{
    Guarded("HVMatlabDataFile::printInfo", [&] {
        const std::map<std::string, HVMatlabDataEntry> &table = content->table.entries;
        std::vector<PlacedName> entries;
        entries.reserve(table.size());
        // The map is sorted by name, so each name is paired with its offset to be listed in the
        // order of the file.
        for (const auto &[name, entry] : table)
            entries.emplace_back(entry.location, name);
        std::vector<std::string> lines;
        for (const std::string &name : NamesShownInFileOrder(std::move(entries), {}))
            lines.push_back(LineFor(*this, name, table.at(name).header));
        PrintFileListing(content->file.File().Name(), "one entry", table.size(), lines);
    });
}
