#pragma once

#include <ZEDozeva/DataFile/HVGenericStorage.h>
#include <ZEDozeva/Support/HVDigest.h>

#include <variant>
#include <vector>

namespace HVDetail {

/// The entries that a `Write` saves, in order: a storage that only takes notes. It shares the
/// arrays that it is given, and its reads find nothing.
class SavedForm : public GenericStorage {
public:
    struct Entry {
        std::string name;
        std::variant<std::string, AnyArray> value;

        bool operator==(const Entry &) const = default;
    };

    /// With the empty name, the entries are named by their suffixes alone.
    template <class T>
    static SavedForm Of(const T &value, const std::string &name = "")
    {
        SavedForm form;
        Write(form, name, value);
        return form;
    }

    const std::vector<Entry> &Entries() const { return entries; }
    bool operator==(const SavedForm &other) const { return entries == other.entries; }

    /// Saves the entries again, each under `name` followed by its own name: what `Write` of the
    /// value would save there, without working it out again.
    void SaveInto(HVDataStorage &storage, const std::string &name) const;

    using GenericStorage::Save;
    void Save(const std::string &text, const std::string &name) override;

    HVMutablePointer<HVDataStorage> AsPointer() override;
    HVList<std::string> AllVariableNames() const override { return {}; }
    bool Contains(const std::string &) const override { return false; }
    bool IsReadOnly() const override { return false; }
    bool SavedAsDouble(const std::string &) const override { return false; }
    bool SavedAsString(const std::string &) const override { return false; }
    std::string ReadString(const std::string &) const override { return {}; }

private:
    void SaveArray(const AnyArray &array, const std::string &name) override;
    std::optional<AnyArray> ReadArray(const std::string &, ElementType) const override
    {
        return std::nullopt;
    }

    std::vector<Entry> entries;
};

/// Of every name, element type, shape and byte of the entries, in order.
Digest::Value DigestOf(const SavedForm &form);

} // namespace HVDetail
