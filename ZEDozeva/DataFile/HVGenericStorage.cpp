#include <ZEDozeva/DataFile/HVEntryFile.h>
#include <ZEDozeva/DataFile/HVGenericStorage.h>
#include <ZEDozeva/Support/HVAllocation.h>

namespace HVDetail {

template <class T>
HVArray<T> GenericStorage::ReadConverted(const std::string &name) const
{
    const auto read = [&]() -> HVArray<T> {
        const std::optional<AnyArray> stored = ReadArray(name, ElementTypeOf<T>());
        return stored ? stored->As<T>() : HVArray<T>();
    };
    return Guarded(kReadLocations[ElementTypeOf<T>()], read);
}

void GenericStorage::Save(int value, const std::string &name)
{
    Save(Column({value}), name);
}

void GenericStorage::Save(double value, const std::string &name)
{
    Save(Column({value}), name);
}

void GenericStorage::Save(const HVDoubleArray &array, const std::string &name)
{
    SaveArray(array, name);
}

void GenericStorage::Save(const HVFloatArray &array, const std::string &name)
{
    SaveArray(array, name);
}

void GenericStorage::Save(const HVIntArray &array, const std::string &name)
{
    SaveArray(array, name);
}

void GenericStorage::Save(const HVCharArray &array, const std::string &name)
{
    SaveArray(array, name);
}

void GenericStorage::Save(const HVUCharArray &array, const std::string &name)
{
    SaveArray(array, name);
}

void GenericStorage::Save(const HVShortIntArray &array, const std::string &name)
{
    SaveArray(array, name);
}

void GenericStorage::Save(const HVUShortIntArray &array, const std::string &name)
{
    SaveArray(array, name);
}

HVDoubleArray GenericStorage::ReadDoubleArray(const std::string &name) const
{
    return ReadConverted<double>(name);
}

HVFloatArray GenericStorage::ReadFloatArray(const std::string &name) const
{
    return ReadConverted<float>(name);
}

HVIntArray GenericStorage::ReadIntArray(const std::string &name) const
{
    return ReadConverted<int>(name);
}

HVCharArray GenericStorage::ReadCharArray(const std::string &name) const
{
    return ReadConverted<char>(name);
}

HVUCharArray GenericStorage::ReadUCharArray(const std::string &name) const
{
    return ReadConverted<unsigned char>(name);
}

HVShortIntArray GenericStorage::ReadShortIntArray(const std::string &name) const
{
    return ReadConverted<short>(name);
}

HVUShortIntArray GenericStorage::ReadUShortIntArray(const std::string &name) const
{
    return ReadConverted<unsigned short>(name);
}

} // namespace HVDetail
