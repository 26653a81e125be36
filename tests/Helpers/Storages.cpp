/*
 * Gives the tests a storage in memory and passes a pair of write and read steps through it,
 * through files and through a container. `Recorder` keeps a map of entries, from which it answers
 * reads, beside a log of calls that tests compare. Its copies share both.
 */
#include "Helpers/Storages.h"

#include <ZEDozeva/DataFile/HVDataContainer.h>
#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/DataFile/HVMatlabDataFile.h>

#include "Helpers/Files.h"

using namespace HVDetail;

namespace {

std::string Describe(const AnyArray &array)
{
    constexpr PerElementType<const char *> kNames{"double", "float", "int",  "short",
                                                  "ushort", "char",  "uchar"};
    const auto [m, n, o] = array.Shape();
    std::string text = kNames[array.Type()] + (' ' + std::to_string(m));
    // A middle size of 1 stays if the third is larger: 2, 1, 3 gives "2x1x3", but 5, 1, 1 gives
    // just "5".
    if (n > 1 || o > 1)
        text += 'x' + std::to_string(n);
    if (o > 1)
        text += 'x' + std::to_string(o);
    return text;
}

template <class File>
void ThroughFile(const std::string &name, HVFile::Endian endian,
                 const std::function<void(HVDataStorage &)> &write,
                 const std::function<void(const HVDataStorage &)> &read)
{
    SCOPED_TRACE(name);
    {
        // The block closes the writer before the file is opened anew, so `read` depends on the
        // file's contents alone.
        File file(HVFile(name, endian, HVFile::CreateNew));
        write(file);
    }
    read(File(name, HVFile::OpenReadOnly));
}

} // namespace

template <class Kind>
const Kind *Recorder::Find(const std::string &name) const
{
    // Null stands both for a missing entry and for one of the other kind, since `std::get_if`
    // gives null on a mismatch.
    const auto found = content->entries.find(name);
    return found == content->entries.end() ? nullptr : std::get_if<Kind>(&found->second);
}

void Recorder::Save(const std::string &text, const std::string &name)
{
    content->log.push_back(name + " \"" + text + '"');
    // A second save under a name replaces the entry, while the log keeps both lines.
    content->entries.insert_or_assign(name, text);
}

void Recorder::SaveArray(const AnyArray &array, const std::string &name)
{
    content->log.push_back(name + ' ' + Describe(array));
    content->entries.insert_or_assign(name, array.Copy());
}

HVMutablePointer<HVDataStorage> Recorder::AsPointer()
{
    // The copy holds the same `content`, so saves through the pointer show up here, and the
    // content lives as long as either of them.
    return HVMutablePointer<HVDataStorage>(std::make_shared<Recorder>(*this));
}

HVList<std::string> Recorder::AllVariableNames() const
{
    return KeysOf(content->entries);
}

bool Recorder::Contains(const std::string &name) const
{
    return content->entries.contains(name);
}

bool Recorder::SavedAsDouble(const std::string &name) const
{
    const auto *array = Find<AnyArray>(name);
    return array && array->Type() == ElementType::Double;
}

bool Recorder::SavedAsString(const std::string &name) const
{
    return Find<std::string>(name) != nullptr;
}

std::string Recorder::ReadString(const std::string &name) const
{
    if (const auto *text = Find<std::string>(name))
        return *text;
    HVErrorMessage("Recorder", "no " + name);
    return {};
}

// The wanted element type is passed over: the array comes back in the type it was saved with.
std::optional<AnyArray> Recorder::ReadArray(const std::string &name, ElementType) const
{
    if (const auto *array = Find<AnyArray>(name))
        return array->Copy();
    HVErrorMessage("Recorder", "no " + name);
    return std::nullopt;
}

void ForEachStorage(const std::function<void(HVDataStorage &)> &write,
                    const std::function<void(const HVDataStorage &)> &read)
{
    Recorder recorder;
    write(recorder);
    read(recorder);

    const ScratchFolder folder;
    ThroughFile<HVDataFile>("little.hvbin", HVFile::LittleEndian, write, read);
    ThroughFile<HVDataFile>("big.hvbin", HVFile::BigEndian, write, read);
    ThroughFile<HVMatlabDataFile>("level4.mat", HVFile::NativeEndian, write, read);

    {
        SCOPED_TRACE("container");
        HVDataContainer container;
        write(container);
        // Like the recorder, the container is read through the object that was written, not
        // reopened as the files are.
        read(container);
    }
}

void ExpectSameEntries(const SavedForm &actual, const SavedForm &expected)
{
    // A different count ends this function here, so the loop can't index past the shorter list.
    ASSERT_EQ(actual.Entries().size(), expected.Entries().size());
    for (std::size_t i = 0; i < expected.Entries().size(); ++i)
        EXPECT_TRUE(actual.Entries()[i] == expected.Entries()[i])
            << "entry " << expected.Entries()[i].name << " differs";
}

void SaveSmallEntries(HVDataContainer &container, int count)
{
    // A count of 4 gives the number 0, "text 1", an array of 0.5 with one element set to 2, and
    // the number 3.
    for (int i = 0; i < count; ++i) {
        const std::string name = "entry" + std::to_string(i);
        if (i % 3 == 0) {
            container.Save(1.0 * i, name);
        } else if (i % 3 == 1) {
            container.Save("text " + std::to_string(i), name);
        } else {
            HVMutableDoubleArray four(4);
            four = 0.5;
            four(2) = 1.0 * i;
            container.Save(four, name);
        }
    }
}
