#pragma once

#include <ZEDozeva/Variables/Support/HVSaveInfo.h>

#include "Helpers/Reports.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

/// A storage in memory that notes every save and flush. It shares nothing with its caller.
class Recorder : public HVDetail::GenericStorage {
public:
    /// One line for each call, in order: `v_P float 3x4`, `Seq_v "3D Surface"`, `flush`. Trailing
    /// sizes of 1 are left out, and an empty array has the size 0.
    const Lines &Log() const { return content->log; }

    using GenericStorage::Save;
    void Save(const std::string &text, const std::string &name) override;
    void Flush() const override { content->log.emplace_back("flush"); }

    HVMutablePointer<HVDataStorage> AsPointer() override;
    HVList<std::string> AllVariableNames() const override;
    bool Contains(const std::string &name) const override;
    bool IsReadOnly() const override { return false; }
    bool SavedAsDouble(const std::string &name) const override;
    bool SavedAsString(const std::string &name) const override;
    /// Like the array reads, reports "Recorder: no NAME" if there is no such entry.
    std::string ReadString(const std::string &name) const override;

private:
    void SaveArray(const HVDetail::AnyArray &array, const std::string &name) override;
    std::optional<HVDetail::AnyArray> ReadArray(const std::string &name,
                                                HVDetail::ElementType wanted) const override;
    template <class Kind>
    const Kind *Find(const std::string &name) const;

    struct Content {
        std::map<std::string, std::variant<std::string, HVDetail::AnyArray>> entries;
        Lines log;
    };
    std::shared_ptr<Content> content = std::make_shared<Content>();
};

class HVDataContainer;

/// Saves `count` numbers, short texts and arrays of four doubles, in turn, as "entry0" and on.
void SaveSmallEntries(HVDataContainer &container, int count);

inline Lines NamesIn(const HVDataStorage &storage)
{
    const HVList<std::string> names = storage.AllVariableNames();
    return {names.begin(), names.end()};
}

/// What `Write` saves under the name "v", as `Recorder::Log` shows it.
template <class T>
Lines EntriesOf(const T &value)
{
    Recorder recorder;
    Write(recorder, "v", value);
    return recorder.Log();
}

/// What the constructor reports about these arguments, having checked that it leaves the value
/// empty.
template <class T, class... Arguments>
Lines RefusalOf(const Arguments &...arguments)
{
    return ReportsOf([&] { EXPECT_EQ(EntriesOf(T(arguments...)), EntriesOf(T())); });
}

/// The type tag of `WriteOne`, having checked that it follows the value and that a flush ends it.
template <class T>
std::string TagOf(const T &value)
{
    Recorder recorder;
    WriteOne(recorder, "v", value);
    std::string tag = recorder.ReadString("Seq_v");
    Lines expected = EntriesOf(value);
    expected.insert(expected.end(), {"Seq_v \"" + tag + '"', "flush"});
    EXPECT_EQ(recorder.Log(), expected);
    return tag;
}

/// For every kind of storage: lets `write` fill a new one, and gives `read` what a later run sees.
void ForEachStorage(const std::function<void(HVDataStorage &)> &write,
                    const std::function<void(const HVDataStorage &)> &read);

/// Hands `check` the value as it comes back from every kind of storage.
template <class T, class Check>
void RoundTrip(const T &value, Check check)
{
    ForEachStorage([&](HVDataStorage &storage) { Write(storage, "v", value); },
                   [&](const HVDataStorage &storage) { check(HVDetail::ReadAs<T>(storage, "v")); });
}

void ExpectSameEntries(const HVDetail::SavedForm &actual, const HVDetail::SavedForm &expected);

/// Expects the value to come back from every kind of storage with the same saved form, bit for bit.
template <class T>
void ExpectRoundTrip(const T &value)
{
    using HVDetail::SavedForm;
    RoundTrip(value, [&](const T &back) {
        ExpectSameEntries(SavedForm::Of(back, "v"), SavedForm::Of(value, "v"));
    });
}

/// For two values that compare equal but save different entries: expects a save-info record to save
/// the second in full behind the first, and only then to refer to it.
template <class T>
void ExpectRecordTellsApart(const T &first, const T &second)
{
    EXPECT_TRUE(first == second);
    Recorder storage;
    HVSaveInfo<T> info;
    Write(storage, "a", first, info);
    Write(storage, "b", second, info);
    Write(storage, "c", second, info);
    EXPECT_EQ(storage.Log().back(), "c \"b\"");
    EXPECT_EQ(EntriesOf(HVDetail::ReadAs<T>(storage, "c")), EntriesOf(second));
}
