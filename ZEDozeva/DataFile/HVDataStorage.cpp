/*
 * Builds the shared conveniences of a storage on its virtual members, so they work alike for every
 * implementation. The free `Read` and `Write` overloads forward to the member for their type, and
 * each `WriteOne` goes through WriteTagged, which calls `Write` for the value and for its tag and
 * then flushes. ResolveName treats string entries as links to other names.
 */
#include <ZEDozeva/DataFile/HVDataStorage.h>
#include <ZEDozeva/Support/HVAllocation.h>

#include <set>
#include <vector>

using namespace HVDetail;

namespace {

template <class T>
T OnlyElement(const HVArray<T> &array)
{
    return array.Length() == 1 ? array(0) : 0;
}

template <class T>
void WriteTaggedArray(HVDataStorage &storage, const std::string &name, const HVArray<T> &array)
{
    // Only n() decides: 5 by 1 is tagged as a list, 1 by 5 as an array.
    WriteTagged(storage, name, array, array.n() > 1 ? "Array" : "NumberList");
}

} // namespace

double HVDataStorage::ReadNumber(const std::string &name) const
{
    return OnlyElement(ReadDoubleArray(name));
}

int HVDataStorage::ReadInt(const std::string &name) const
{
    return OnlyElement(ReadIntArray(name));
}

HVList<std::string> HVDataStorage::AllVariableNamesWithPrefix(const std::string &prefix) const
{
    std::vector<std::string> names;
    // If memory runs out, the names found so far are dropped, so that a partial list is not taken
    // for the whole.
    if (!HVDetail::Allocating("AllVariableNamesWithPrefix(prefix)", [&] {
            for (const std::string &name : AllVariableNames())
                if (name.starts_with(prefix))
                    names.push_back(name);
        }))
        return {};
    return ListOf(names);
}

std::string HVDataStorage::ResolveName(const std::string &name) const
{
    if (!SavedAsString(name))
        return name;
    std::string target = ReadString(name);
    // A single step gives its target even if nothing is saved under it; only longer chains are
    // checked for that at the end.
    if (!SavedAsString(target))
        return target;

    // Starts with `name`, so a chain back to it is noticed. For a -> b -> a, b is inserted, the
    // target becomes a, and inserting a fails. A loop further along, as in a -> b -> c -> b, ends
    // the same way at the second b.
    std::set<std::string> visited{name};
    while (SavedAsString(target)) {
        if (!visited.insert(target).second) {
            HVErrorMessage("HVDataStorage::ResolveName", "Circular reference for " + name);
            return name;
        }
        target = ReadString(target);
    }
    return Contains(target) ? target : name;
}

void Write(HVDataStorage &storage, const std::string &name, double number)
{
    storage.Save(number, name);
}

void Write(HVDataStorage &storage, const std::string &name, const std::string &text)
{
    // Both arguments are strings, so the compiler would not notice them swapped: the value comes
    // first here, the name second.
    storage.Save(text, name);
}

void Read(const HVDataStorage &storage, const std::string &name, double &number)
{
    number = storage.ReadNumber(name);
}

void Read(const HVDataStorage &storage, const std::string &name, int &number)
{
    // Goes through double, which holds every 32-bit int exactly; ReadInt would leave the
    // conversion to the storage's ReadIntArray.
    number = ConvertValue<int>(storage.ReadNumber(name));
}

void Read(const HVDataStorage &storage, const std::string &name, std::string &text)
{
    text = storage.ReadString(name);
}

void Read(const HVDataStorage &storage, const std::string &name, HVDoubleArray &array)
{
    array = storage.ReadDoubleArray(name);
}

void Read(const HVDataStorage &storage, const std::string &name, HVFloatArray &array)
{
    array = storage.ReadFloatArray(name);
}

void Read(const HVDataStorage &storage, const std::string &name, HVIntArray &array)
{
    array = storage.ReadIntArray(name);
}

void Read(const HVDataStorage &storage, const std::string &name, HVCharArray &array)
{
    array = storage.ReadCharArray(name);
}

void Read(const HVDataStorage &storage, const std::string &name, HVUCharArray &array)
{
    array = storage.ReadUCharArray(name);
}

void Read(const HVDataStorage &storage, const std::string &name, HVShortIntArray &array)
{
    array = storage.ReadShortIntArray(name);
}

void Read(const HVDataStorage &storage, const std::string &name, HVUShortIntArray &array)
{
    array = storage.ReadUShortIntArray(name);
}

void WriteOne(HVDataStorage &storage, const std::string &name, double number)
{
    WriteTagged(storage, name, number, "Real Number");
}

void WriteOne(HVDataStorage &storage, const std::string &name, const std::string &text)
{
    WriteTagged(storage, name, text, "String");
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVDoubleArray &array)
{
    WriteTaggedArray(storage, name, array);
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVFloatArray &array)
{
    WriteTaggedArray(storage, name, array);
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVIntArray &array)
{
    WriteTaggedArray(storage, name, array);
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVCharArray &array)
{
    WriteTaggedArray(storage, name, array);
}

void HVDetail::Withdraw(HVDataStorage &storage, const std::string &name)
{
    // Without this check, withdrawing a name that was never saved would create an entry for it.
    if (IsSaved(storage, name))
        storage.Save(std::string(), name);
}

bool HVDetail::IsSaved(const HVDataStorage &storage, const std::string &name)
{
    // An empty string counts as withdrawn, even if it was saved as a value. A missing name is not
    // saved as a string, so it reaches Contains and ReadString has nothing to report.
    return storage.SavedAsString(name) ? !storage.ReadString(name).empty() : storage.Contains(name);
}
