#include "Helpers/Storages.h"

#include <ZEDozeva/DataFile/HVDataContainer.h>

#include "Helpers/Files.h"

using namespace HVDetail;

namespace {

std::string Describe(const AnyArray &array)
{
    constexpr PerElementType<const char *> kNames{"double", "float", "int",  "short",
                                                  "ushort", "char",  "uchar"};
    const auto [m, n, o] = array.Shape();
    std::string text = kNames[array.Type()] + (' ' + std::to_string(m));
    if (n > 1 || o > 1)
        text += 'x' + std::to_string(n);
    if (o > 1)
        text += 'x' + std::to_string(o);
    return text;
}

} // namespace

template <class Kind>
const Kind *Recorder::Find(const std::string &name) const
{
    const auto found = content->entries.find(name);
    return found == content->entries.end() ? nullptr : std::get_if<Kind>(&found->second);
}

void Recorder::Save(const std::string &text, const std::string &name)
{
    content->log.push_back(name + " \"" + text + '"');
    content->entries.insert_or_assign(name, text);
}

void Recorder::SaveArray(const AnyArray &array, const std::string &name)
{
    content->log.push_back(name + ' ' + Describe(array));
    content->entries.insert_or_assign(name, array.Copy());
}

HVMutablePointer<HVDataStorage> Recorder::AsPointer() const
{
    return HVMutablePointer<HVDataStorage>(std::make_shared<Recorder>(*this));
}

HVList<std::string> Recorder::AllVariableNames() const
{
    Lines names;
    for (const auto &[name, value] : content->entries)
        names.push_back(name);
    return ListOf(names);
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

    {
        SCOPED_TRACE("container");
        HVDataContainer container;
        write(container);
        read(container);
    }
}

void ExpectSameEntries(const SavedForm &actual, const SavedForm &expected)
{
    ASSERT_EQ(actual.Entries().size(), expected.Entries().size());
    for (std::size_t i = 0; i < expected.Entries().size(); ++i)
        EXPECT_TRUE(actual.Entries()[i] == expected.Entries()[i])
            << "entry " << expected.Entries()[i].name << " differs";
}
