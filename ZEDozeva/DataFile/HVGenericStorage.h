#pragma once

#include <ZEDozeva/DataFile/HVAnyArray.h>
#include <ZEDozeva/DataFile/HVDataStorage.h>

#include <optional>

namespace HVDetail {

/// Reduces the array saves and reads of a storage to one of each. Numbers are saved as arrays of
/// one element.
class GenericStorage : public HVDataStorage {
public:
    using HVDataStorage::Save;
    void Save(int value, const std::string &name) override;
    void Save(double value, const std::string &name) override;
    void Save(const HVDoubleArray &array, const std::string &name) override;
    void Save(const HVFloatArray &array, const std::string &name) override;
    void Save(const HVIntArray &array, const std::string &name) override;
    void Save(const HVCharArray &array, const std::string &name) override;
    void Save(const HVUCharArray &array, const std::string &name) override;
    void Save(const HVShortIntArray &array, const std::string &name) override;
    void Save(const HVUShortIntArray &array, const std::string &name) override;

    HVDoubleArray ReadDoubleArray(const std::string &name) const override;
    HVFloatArray ReadFloatArray(const std::string &name) const override;
    HVIntArray ReadIntArray(const std::string &name) const override;
    HVCharArray ReadCharArray(const std::string &name) const override;
    HVUCharArray ReadUCharArray(const std::string &name) const override;
    HVShortIntArray ReadShortIntArray(const std::string &name) const override;
    HVUShortIntArray ReadUShortIntArray(const std::string &name) const override;

protected:
    virtual void SaveArray(const AnyArray &array, const std::string &name) = 0;

    /// The entry in whichever element type it has; the caller converts it to `wanted`. Nothing
    /// after a failure, which the implementation reports.
    virtual std::optional<AnyArray> ReadArray(const std::string &name,
                                              ElementType wanted) const = 0;

private:
    template <class T>
    HVArray<T> ReadConverted(const std::string &name) const;
};

} // namespace HVDetail
