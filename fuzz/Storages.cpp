/*
 * Fills a storage with samples, reads it in every way, and turns its content into one text per
 * name, so that two states can be compared with ==. AppendEntry puts into the map the text that
 * ReadingsOf should later give for the new array, so both have to build it through Reading.
 */
#include "Storages.h"

#include <ZEDozeva/DataFile/HVAnyArray.h>

#include <numeric>

using namespace HVDetail;

namespace {

// The elements count up from 1 in the order of the iterators: Counting<float>(2, 1, 2) holds 1, 2,
// 3, 4.
template <class T>
HVArray<T> Counting(int m, int n = 1, int o = 1)
{
    HVMutableArray<T> array(m, n, o);
    std::iota(array.begin(), array.end(), T{1});
    return array;
}

// The sizes come first, so that equal elements in another shape give another text.
std::string Reading(const AnyArray &array)
{
    std::string text;
    for (const int size : array.Shape())
        text += std::to_string(size) + ' ';
    return text.append(array.Text());
}

} // namespace

void SaveSamples(HVDataStorage &storage)
{
    storage.Save(1.5, "d");
    storage.Save(7, "i");
    storage.Save(std::string("d"), "text");
    storage.Save(HVDoubleArray(), "empty");
    storage.Save(Counting<float>(2, 1, 2), "f");
    storage.Save(Counting<short>(3), "s");
    storage.Save(Counting<unsigned short>(1, 2), "us");
    storage.Save(Counting<char>(2), "c");
    storage.Save(Counting<unsigned char>(3), "uc");
    // The first save gave this name to a number, so here an array takes the place of a scalar.
    storage.Save(Counting<double>(2), "d");
}

void ReadEverything(const HVDataStorage &storage)
{
    storage.pinfo();
    for (const std::string &name : storage.AllVariableNames()) {
        storage.ResolveName(name);
        storage.SavedAsDouble(name);
        storage.ReadNumber(name);
        storage.ReadInt(name);
        storage.ReadString(name);
        storage.ReadDoubleArray(name);
        storage.ReadFloatArray(name);
        storage.ReadIntArray(name);
        storage.ReadShortIntArray(name);
        storage.ReadUShortIntArray(name);
        storage.ReadCharArray(name);
        storage.ReadUCharArray(name);
    }
}

Readings ReadingsOf(const HVDataStorage &storage)
{
    Readings readings;
    // The quote mark keeps a string apart from an array, whose text starts with a size.
    for (const std::string &name : storage.AllVariableNames())
        readings[name] = storage.SavedAsString(name) ? '"' + storage.ReadString(name)
                                                     : Reading(storage.ReadDoubleArray(name));
    return readings;
}

bool AppendEntry(HVDataStorage &storage, Readings &readings)
{
    std::string name = "new";
    // Tries new, new0, new1 and so on. The test is for a prefix: an entry new5 rules out new, but
    // not new0.
    for (int k = 0; storage.AllVariableNamesWithPrefix(name).Length() > 0; ++k)
        name = "new" + std::to_string(k);

    const HVDoubleArray array = Counting<double>(3, 2);
    // A refusal shows only as a longer error list. The count is compared after Flush, since the
    // report may come from there as well as from Save.
    const std::size_t reports = HVErrorList().size();
    storage.Save(array, name);
    storage.Flush();
    if (HVErrorList().size() > reports)
        return false;
    readings[name] = Reading(array);
    return true;
}
