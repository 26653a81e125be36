/*
 * Keeps named values in a table inside a storage object that also holds the lock for it, so
 * containers with the same storage share both. A saved text or array becomes an entry first; then
 * Store refuses it if read only, or takes the lock and calls AddEntry. Reads by name go through
 * Find, which treats an entry of type kNoEntryCode as missing. AddEntry, FirstEntry, LastEntry and
 * the InsideLock methods take no lock, so their caller must hold AccessLock().
 */
#include <ZEDozeva/DataFile/HVDataContainer.h>
#include <ZEDozeva/DataFile/HVDataContainerStorage.h>
#include <ZEDozeva/DataFile/HVListing.h>
#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Support/HVPrint.h>

using namespace HVDetail;

namespace {

constexpr const char *kSaveLocation = "HVDataContainer::Save";

/// Null for a missing variable.
const HVDataContainerEntry *Find(const ContainerContent &content, const std::string &name)
{
    const auto found = content.find(name);
    return found == content.end() || found->second.type == kNoEntryCode ? nullptr : &found->second;
}

// The result points into the table, so it may be used only while the lock is held. `reader` is the
// method that the report names.
const HVDataContainerEntry *FindOrReport(const ContainerContent &content, const std::string &name,
                                         const char *reader)
{
    const HVDataContainerEntry *entry = Find(content, name);
    if (!entry)
        HVErrorMessage(std::string("HVDataContainer::") + reader + "(name)",
                       "Did not find the variable " + Quoted(name) + ".");
    return entry;
}

// `wanted` only picks the reader that a report names; the array keeps its stored element type, and
// the caller converts it.
std::optional<AnyArray> FindArray(const ContainerContent &content, const std::string &name,
                                  ElementType wanted)
{
    // In the order of ElementType: UShort is 4 and gives ReadUShortIntArray, while Char (5) and
    // UChar (6) are reported as ReadIntArray.
    constexpr PerElementType<const char *> kReaders{
        "ReadDoubleArray",    "ReadFloatArray", "ReadIntArray", "ReadShortIntArray",
        "ReadUShortIntArray", "ReadIntArray",   "ReadIntArray"};
    const HVDataContainerEntry *entry = FindOrReport(content, name, kReaders[wanted]);
    return entry ? entry->Array() : std::nullopt;
}

const char *TagOf(int code)
{
    if (code == kStringEntryCode)
        return kStringTag;
    const std::optional<ElementType> type = kArrayEntryCodes.Find(code);
    if (!type)
        return kUnknownTag;
    return type == ElementType::Char ? "  Char" : kTypeTags[*type];
}

std::string SummaryOf(const HVDataContainerEntry &entry)
{
    if (entry.type == kStringEntryCode)
        return TextSummary(entry.text, std::ssize(entry.text));
    // The first element is passed as a callable, so its conversion to double runs only if
    // ArraySummary asks for it.
    return ArraySummary(entry.m(), entry.n(), entry.o(),
                        [&] { return entry.Array()->As<double>()(0); });
}

} // namespace

HVDataContainer::HVDataContainer() : storage(std::make_shared<HVDataContainerStorage>()) {}

HVMutablePointer<HVDataStorage> HVDataContainer::AsPointer()
{
    return HVMutablePointer<HVDataStorage>(std::make_shared<HVDataContainer>(*this));
}

HVList<std::string> HVDataContainer::AllVariableNames() const
{
    const auto list = [&]() -> HVList<std::string> {
        const std::scoped_lock lock(AccessLock());
        return KeysOf(storage->content);
    };
    return Guarded("HVDataContainer::AllVariableNames", list, HVList<std::string>());
}

// A missing name gives kNoEntryCode without a report. The lock ends on return, so another thread
// may change the entry before a following read.
int HVDataContainer::TypeOf(const std::string &name) const
{
    const std::scoped_lock lock(AccessLock());
    const HVDataContainerEntry *entry = Find(storage->content, name);
    return entry ? entry->type : kNoEntryCode;
}

bool HVDataContainer::Contains(const std::string &name) const
{
    return TypeOf(name) != kNoEntryCode;
}

bool HVDataContainer::SavedAsDouble(const std::string &name) const
{
    return TypeOf(name) == kArrayEntryCodes[ElementType::Double];
}

bool HVDataContainer::SavedAsString(const std::string &name) const
{
    return TypeOf(name) == kStringEntryCode;
}

// The value of a number is an array, which may be more than the memory that is left.
void HVDataContainer::Save(int value, const std::string &name)
{
    // The qualified name matters: a plain Save(value, name) would choose this same overload and
    // call itself without end.
    Guarded(kSaveLocation, [&] { GenericStorage::Save(value, name); });
}

void HVDataContainer::Save(double value, const std::string &name)
{
    Guarded(kSaveLocation, [&] { GenericStorage::Save(value, name); });
}

// An entry replaces the one before it only once it is whole, and the table takes it whole or not
// at all.
void HVDataContainer::Save(const std::string &text, const std::string &name)
{
    Guarded(kSaveLocation, [&] { Store(HVDataContainerEntry(text), name); });
}

void HVDataContainer::SaveArray(const AnyArray &array, const std::string &name)
{
    Guarded(kSaveLocation, [&] {
        // The copy keeps later writes to the caller's double array out of the entry. An array of
        // another type is passed on as it was given.
        const AnyArray kept = array.Type() == ElementType::Double ? array.Copy() : array;
        if (kept.Shape() == array.Shape()) // a copy for which there is no memory has been reported
            Store(HVDataContainerEntry(kept), name);
    });
}

void HVDataContainer::Store(HVDataContainerEntry entry, const std::string &name)
{
    // Checked here and not in AddEntry, which stores without asking.
    if (IsReadOnly())
        return HVErrorMessage(kSaveLocation, "Container is read only.");
    const std::scoped_lock lock(AccessLock());
    AddEntry(std::move(entry), name);
}

std::optional<AnyArray> HVDataContainer::ReadArray(const std::string &name,
                                                   ElementType wanted) const
{
    const std::scoped_lock lock(AccessLock());
    return FindArray(storage->content, name, wanted);
}

std::string HVDataContainer::ReadString(const std::string &name) const
{
    const auto read = [&] {
        const std::scoped_lock lock(AccessLock());
        return ReadStringInsideLock(name);
    };
    return Guarded("HVDataContainer::ReadString(name)", read, std::string());
}

void HVDataContainer::printInfo() const
{
    Guarded("HVDataContainer::printInfo", [&] {
        constexpr int kRuleWidth = 64;
        const std::scoped_lock lock(AccessLock());
        const ContainerContent &content = storage->content;
        const std::vector<std::string> lines = LinesShown(content, {}, [](const auto &named) {
            const auto &[name, entry] = named;
            return ListingLine(name, TagOf(entry.type), SummaryOf(entry));
        });
        PrintListing(kRuleWidth, "Content of data container", content.size(), lines);
    });
}

HVDataContainerEntry HVDataContainer::FindVariable(const std::string &name) const
{
    const auto find = [&] {
        const std::scoped_lock lock(AccessLock());
        return FindVariableInsideLock(name);
    };
    return Guarded("HVDataContainer::FindVariable", find, EmptyValue<HVDataContainerEntry>());
}

// The content is replaced only by a whole copy, so that a shortage of memory leaves it as it was.
void HVDataContainer::OverwriteContentWith(const HVDataContainer &source)
{
    // With a shared storage there is nothing to copy, and the std::scoped_lock below would be
    // given the same lock twice.
    if (&*storage == &*source.storage)
        return;
    Guarded("HVDataContainer::OverwriteContentWith", [&] {
        // std::scoped_lock takes both without deadlock, even if another thread overwrites in the
        // opposite direction at the same time.
        const std::scoped_lock lock(AccessLock(), source.AccessLock());
        ContainerContent copy = source.storage->content;
        // The former entries end up in `copy` and are freed with it. With a and b here and c in
        // the source, only c remains.
        storage->content.swap(copy);
    });
}

void HVDataContainer::RemoveAllEntries()
{
    const std::scoped_lock lock(AccessLock());
    storage->content.clear();
}

const HVLock &HVDataContainer::AccessLock() const
{
    return storage->contentLock;
}

// The caller holds the lock for the whole walk, since RemoveAllEntries and OverwriteContentWith
// destroy the entries that an iterator points to.
ContainerContent::const_iterator HVDataContainer::FirstEntry() const
{
    return storage->content.begin();
}

ContainerContent::const_iterator HVDataContainer::LastEntry() const
{
    return storage->content.end();
}

void HVDataContainer::AddEntry(HVDataContainerEntry entry, const std::string &name)
{
    storage->content.insert_or_assign(name, std::move(entry));
}

// Gives a copy, which stays usable after the lock is released. A missing name gives a default
// entry without a report.
HVDataContainerEntry HVDataContainer::FindVariableInsideLock(const std::string &name) const
{
    const HVDataContainerEntry *entry = Find(storage->content, name);
    return entry ? *entry : HVDataContainerEntry();
}

// A missing variable and one of another type are both reported and give an empty text.
std::string HVDataContainer::ReadStringInsideLock(const std::string &name) const
{
    const HVDataContainerEntry *entry = FindOrReport(storage->content, name, "ReadString");
    if (!entry)
        return {};
    if (entry->type != kStringEntryCode) {
        HVErrorMessage("HVDataContainer::ReadString(name)",
                       "The variable " + Quoted(name) + " has to be a string.");
        return {};
    }
    return TextOf(entry->text, "HVDataContainer::ReadString(name)");
}

HVDoubleArray HVDataContainer::ReadDoubleArrayInsideLock(const std::string &name) const
{
    const std::optional<AnyArray> array = FindArray(storage->content, name, ElementType::Double);
    return array ? array->As<double>() : HVDoubleArray();
}

double HVDataContainer::ReadNumberInsideLock(const std::string &name) const
{
    const HVDoubleArray array = ReadDoubleArrayInsideLock(name);
    // Exactly one element counts as a number: a single 2.5 gives 2.5, but two elements give 0, as
    // a missing variable does.
    return array.Length() == 1 ? array(0) : 0;
}
