#include <ZEDozeva/DataFile/HVListing.h>
#include <ZEDozeva/DataFile/HVMatlabDataFile.h>
#include <ZEDozeva/DataFile/HVMatlabFormat.h>
#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Support/HVPrint.h>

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
        if (std::exchange(hasTakenOver, true) || !file.File().HoldsWriteLock())
            return;
        if (const std::int64_t length = file.Length(); length != scannedLength)
            table = ScanMatlabFile({file.File(), length});
    }

    /// Null for a missing name.
    const HVMatlabDataEntry *FindVariable(const std::string &name) const
    {
        const auto found = table.entries.find(name);
        return found == table.entries.end() ? nullptr : &found->second;
    }

    std::optional<ElementType> TypeOf(const std::string &name) const
    {
        const HVMatlabDataEntry *entry = FindVariable(name);
        return entry ? kMatlabCodes.Find(entry->header.type) : std::nullopt;
    }

    /// Whether the file holds all that the entry claims; reports if not.
    bool Holds(const std::string &name, const HVMatlabDataEntry &entry, const char *location)
    {
        if (ElementCount(entry.header.mrows, entry.header.ncols) && file.Reaches(entry.end))
            return true;
        ReportInvalidSize(location, name);
        return false;
    }

    EntryFile file;
    std::int64_t scannedLength;
    MatlabContents table;
    bool hasTakenOver = false;
};

namespace {

constexpr const char *kCompanion = "_3D";
constexpr ElementType kText = ElementType::Char;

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
    return HVMutablePointer<HVDataStorage>(std::make_shared<HVMatlabDataFile>(*this));
}

HVList<std::string> HVMatlabDataFile::AllVariableNames() const
{
    return KeysOf(content->table.entries);
}

bool HVMatlabDataFile::Contains(const std::string &name) const
{
    return content->table.entries.contains(name);
}

bool HVMatlabDataFile::SavedAsDouble(const std::string &name) const
{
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
    content->file.Flush();
}

bool HVMatlabDataFile::TakesSaves()
{
    if (!content->file.CanSave("File is not open."))
        return false;
    content->TakeOverFromEarlierWriter();
    return content->table.endsInWholeEntry ||
           content->file.RefuseSave("The end of the file is unreadable.");
}

void HVMatlabDataFile::Save(int value, const std::string &name)
{
    Save(static_cast<double>(value), name);
}

void HVMatlabDataFile::Save(const std::string &text, const std::string &name)
{
    if (const std::optional<int> length = ElementCount(std::ssize(text)))
        SaveMatrix(name, kText, {*length, 1, 1}, std::as_bytes(std::span(text)));
    else
        content->file.RefuseSave("The variable " + Quoted(name) + " is too large.");
}

void HVMatlabDataFile::SaveArray(const AnyArray &array, const std::string &name)
{
    SaveMatrix(name, array.Type(), array.Shape(), array.Bytes());
}

void HVMatlabDataFile::SaveMatrix(const std::string &name, ElementType type,
                                  const std::array<int, 3> &shape, std::span<const std::byte> data)
{
    EntryFile &file = content->file;
    MatlabContents &table = content->table;
    const auto [m, n, o] = shape;
    const bool is3D = o > 1;
    const std::string companion = name + kCompanion;
    if (!file.CanSave("File is not open.") || !file.CanSaveName(is3D ? companion : name) ||
        !TakesSaves())
        return;

    // The companion of an earlier value would reshape this one; 0 means two-dimensional.
    if (is3D)
        Save(m, companion);
    else if (Contains(name) && content->TypeOf(companion).value_or(kText) != kText &&
             ReadInt(companion) > 0)
        Save(0, companion);

    const FMatrix header{kMatlabCodes[type], is3D ? m * n : m, is3D ? o : n, 0,
                         static_cast<int>(name.size()) + 1};
    if (const auto location = file.Append(MatrixHead(header, name, table.swapBytes), data,
                                          table.swapBytes ? kElementBytes[type] : 1))
        table.entries[name] = {header, *location, *location + std::ssize(data)};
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
    const int rows = Contains(name + kCompanion) ? ReadInt(name + kCompanion) : 0;
    const auto [m, n, o] = rows > 0 ? std::array{rows, header.mrows / rows, header.ncols}
                                    : std::array{header.mrows, header.ncols, 1};

    const std::optional<ElementType> type = kMatlabCodes.Find(header.type);
    if (type && (type != kText || wanted == kText))
        return content->file.ReadArray(entry->location, *type, m, n, o, content->table.swapBytes);
    ReportUnreadableType(wanted);
    return AnyArray::Filled(wanted, m, n, o, FillWithZeros);
}

std::string HVMatlabDataFile::ReadString(const std::string &name) const
{
    const HVMatlabDataEntry *entry = content->FindVariable(name);
    if (!entry)
        ReportMissing(kReadStringLocation, name);
    if (!entry || entry->header.mrows == 0 || entry->header.ncols == 0)
        return {};
    if (!SavedAsString(name)) {
        HVErrorMessage(kReadStringLocation,
                       "The variable " + Quoted(name) + " is not save as a string.");
        return {};
    }
    if (!content->Holds(name, *entry, kReadStringLocation))
        return {};

    const std::optional<AnyArray> bytes = content->file.ReadArray(
        entry->location, kText, entry->header.mrows, entry->header.ncols, 1, false);
    return TextOf(bytes ? BeforeZero(bytes->Text()) : "", kReadStringLocation);
}

void HVMatlabDataFile::printInfo() const
{
    std::multimap<std::int64_t, std::string> lines;
    for (const auto &[name, entry] : content->table.entries)
        lines.emplace(entry.location, LineFor(*this, name, entry.header));
    PrintFileListing(content->file.File().Name(), "one entry", lines);
}
