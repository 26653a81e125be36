/*
 * Turns saves, reads and listings into calls on one content object that the copies of a handle
 * share. Saves describe their data as an entry and append it under the content's mutex. Reads work
 * in two steps: FindVariable copies the entry out under the lock, and after the checks the lock is
 * taken again to fetch the bytes. Code that already holds the mutex therefore calls the content
 * directly and not the handle's own methods.
 */
#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/DataFile/HVDataFileContent.h>
#include <ZEDozeva/DataFile/HVListing.h>
#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Support/HVPrint.h>

using namespace HVDetail;

namespace {

// The number is passed as a callable, so it is read from the file only if the summary asks for it.
// Sizes that give no valid byte count show as 0 for a string.
std::string LineFor(const HVDataFile &file, const std::string &name, const HVDataEntry &entry)
{
    if (entry.type == kDataFileStringCode)
        return ListingLine(name, kStringTag,
                           TextSummary(file.ReadString(name), NeededBytes(entry).value_or(0)));
    const std::optional<ElementType> type = kDataFileCodes.Find(entry.type);
    return ListingLine(
        name, type ? kTypeTags[*type] : kUnknownTag,
        ArraySummary(entry.m, entry.n, entry.o, [&] { return file.ReadNumber(name); }));
}

} // namespace

HVDataFile::HVDataFile() : HVDataFile(HVFile()) {}

HVDataFile::HVDataFile(const std::string &name, HVFile::OpenType type)
    : HVDataFile(HVFile(name, type))
{
    // Nobody has been given the stream of a file that is opened here by name; GetFILE reverses
    // this setting.
    content->SetShared(false);
}

HVDataFile::HVDataFile(const HVFile &file) : content(std::make_shared<HVDataFileContent>(file)) {}

HVMutablePointer<HVDataStorage> HVDataFile::AsPointer()
{
    // The new object is a copy of this handle, so saves through either one appear in both.
    return HVMutablePointer<HVDataStorage>(std::make_shared<HVDataFile>(*this));
}

HVList<std::string> HVDataFile::AllVariableNames() const
{
    const auto list = [&]() -> HVList<std::string> {
        HVMutableList<std::string> names;
        {
            const std::scoped_lock lock(content->mutex);
            names = KeysOf(content->Entries());
        }
        // Sorting works on the copied names and needs no lock, so other threads can go on saving
        // meanwhile.
        std::ranges::sort(names);
        return names;
    };
    return Guarded("HVDataFile::AllVariableNames", list, HVList<std::string>());
}

HVDataEntry HVDataFile::FindVariable(const std::string &name) const
{
    const std::scoped_lock lock(content->mutex);
    // The default entry has location -1, which Contains and the reads take as the sign of a
    // missing name.
    return content->Entries().Find(name).value_or(HVDataEntry());
}

bool HVDataFile::Contains(const std::string &name) const
{
    return FindVariable(name).location >= 0;
}

bool HVDataFile::SavedAsDouble(const std::string &name) const
{
    return FindVariable(name).type == kDataFileCodes[ElementType::Double];
}

bool HVDataFile::SavedAsString(const std::string &name) const
{
    return FindVariable(name).type == kDataFileStringCode;
}

bool HVDataFile::IsReadOnly() const
{
    return content->File().IsReadOnly();
}

std::FILE *HVDataFile::GetFILE() const
{
    const std::scoped_lock lock(content->mutex);
    // The mark is set before the pointer leaves, because from then on the caller can use the
    // stream without the mutex.
    content->SetShared(true);
    return content->File().GetFILE();
}

void HVDataFile::SaveArray(const AnyArray &array, const std::string &name)
{
    const auto [m, n, o] = array.Shape();
    const std::scoped_lock lock(content->mutex);
    // Location and dataBytes keep their defaults here; the content fills them in, the size from
    // the span and the location from the finished write.
    content->Append(name, {m, n, o, kDataFileCodes[array.Type()]}, array.Bytes());
}

// The entries of 1 x 1 x 1 arrays, without making one: a series saves a time at every step, and a
// save that takes no memory cannot run out of it.
void HVDataFile::Save(int value, const std::string &name)
{
    const std::scoped_lock lock(content->mutex);
    content->Append(name, {1, 1, 1, kDataFileCodes[ElementType::Int]},
                    std::as_bytes(std::span(&value, 1)));
}

void HVDataFile::Save(double value, const std::string &name)
{
    const std::scoped_lock lock(content->mutex);
    content->Append(name, {1, 1, 1, kDataFileCodes[ElementType::Double]},
                    std::as_bytes(std::span(&value, 1)));
}

void HVDataFile::Save(const std::string &text, const std::string &name)
{
    // The closing zero is stored and counted: "abc" gets m = 4, and an empty text m = 1.
    const std::span withZero(text.c_str(), text.size() + 1);
    const std::scoped_lock lock(content->mutex);
    // A size beyond the range of int would be garbled by the cast, but the content measures the
    // span itself and refuses such an entry before it writes anything.
    content->Append(name, {static_cast<int>(withZero.size()), 1, 1, kDataFileStringCode},
                    std::as_bytes(withZero));
}

void HVDataFile::Flush() const
{
    const std::scoped_lock lock(content->mutex);
    Guarded("HVDataFile::Flush", [&] { content->Flush(); });
}

void HVDataFile::SaveIndex()
{
    const std::scoped_lock lock(content->mutex);
    // A second call changes nothing, since the content keeps an index that it has already started.
    Guarded("HVDataFile::SaveIndex", [&] { content->StartIndex(); });
}

bool HVDataFile::TakesSaves()
{
    const std::scoped_lock lock(content->mutex);
    // Asking can change the file: an empty one gets its header, and an unfinished last entry may
    // be cut off. After a success, later calls skip that work.
    return Guarded(
        "HVDataFile::Save", [&] { return content->PrepareToAppend(); }, false);
}

bool HVDataFile::HasFailedToWrite() const
{
    const std::scoped_lock lock(content->mutex);
    return content->HasFailedToWrite();
}

// The result has the element type that is stored, not the wanted one. The wanted type selects the
// location named in reports and whether a string is acceptable.
std::optional<AnyArray> HVDataFile::ReadArray(const std::string &name, ElementType wanted) const
{
    const char *location = kReadLocations[wanted];
    const HVDataEntry entry = FindVariable(name);
    const bool wantsBytes = kElementBytes[wanted] == 1;
    if (entry.location < 0) {
        ReportMissing(location, name);
        return std::nullopt;
    }
    // A string may be read as bytes, so "abc" gives four of them, but not as numbers. Unknown
    // codes have to stop here, because the content's Read dereferences the element type of the
    // code without a check.
    if (!(wantsBytes ? ElementTypeOfCode(entry.type) : kDataFileCodes.Find(entry.type))) {
        HVErrorMessage(location, wantsBytes ? "Haven't taken care of this case."
                                            : "Trying to read in a string.");
        return std::nullopt;
    }
    const std::scoped_lock lock(content->mutex);
    return content->Read(name, entry, location);
}

std::string HVDataFile::ReadString(const std::string &name) const
{
    return Guarded(
        kReadStringLocation, [&] { return ReadText(name); }, std::string());
}

std::string HVDataFile::ReadText(const std::string &name) const
{
    const HVDataEntry entry = FindVariable(name);
    if (entry.location < 0) {
        ReportMissing(kReadStringLocation, name, "string");
        return {};
    }
    if (entry.type != kDataFileStringCode) {
        HVErrorMessage(kReadStringLocation, "The variable " + Quoted(name) + " is not a string.");
        return {};
    }
    // An entry without even a closing zero is an empty text, and needs neither a read nor a
    // report.
    if (entry.m == 0)
        return {};

    const std::scoped_lock lock(content->mutex);
    const std::optional<AnyArray> bytes = content->Read(name, entry, kReadStringLocation);
    // The view points into the array, so bytes has to live until the text has been copied out.
    const std::string_view text = bytes ? bytes->Text() : "";
    // With a zero at the end, the text stops at the first one: the bytes a, b, 0, c, 0 give "ab".
    return TextOf(text.ends_with('\0') ? BeforeZero(text) : text, kReadStringLocation);
}

// The reads that the lines make take the lock themselves.
void HVDataFile::printInfo() const
{
    Guarded("HVDataFile::printInfo", [&] {
        const Abridgement abridgement{350, 30, " entries"};
        std::size_t count = 0;
        std::vector<std::string> names;
        {
            const std::scoped_lock lock(content->mutex);
            std::vector<PlacedName> entries;
            entries.reserve(content->Entries().size());
            for (const auto &[name, entry] : content->Entries())
                entries.emplace_back(entry.location, name);
            // Counted before the entries are moved away and the names abridged, so the listing
            // states the full number.
            count = entries.size();
            // The names are copied as strings and stay valid once the lock is released and the
            // table changes.
            names = NamesShownInFileOrder(std::move(entries), abridgement);
        }
        std::vector<std::string> lines;
        lines.reserve(names.size());
        // Each name is looked up afresh, so a variable saved again in the meantime is shown with
        // its newer entry.
        for (const std::string &name : names)
            lines.push_back(LineFor(*this, name, FindVariable(name)));
        PrintFileListing(content->File().Name(), "1 entry", count, lines, abridgement);
    });
}
