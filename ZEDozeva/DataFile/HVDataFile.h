#pragma once

#include <ZEDozeva/DataFile/HVDataEntry.h>
#include <ZEDozeva/DataFile/HVFile.h>
#include <ZEDozeva/DataFile/HVGenericStorage.h>

class HVDataFileContent;

/// The binary data file (".hvbin"). Copies share the file, may be used from several threads, and
/// the last one closes it.
///
/// A save appends one entry and changes nothing that was written before, so a crash costs at most
/// what had not been flushed. The first save into a file that a crash has cut short removes the
/// unfinished entry and goes on from there; a file that is damaged in any other way can be read up
/// to the damage, but refuses saves. Once a write has failed, every later save is refused too.
/// A save that finds no memory to list its name is reported, though its entry is written; the
/// handle finds that entry once the next save has walked the file again.
///
/// One handle and its copies write a file at a time, as `HVFile` says: from the first save, or
/// from its creation, until the last copy goes. The saves of another are refused with a report.
///
/// A handle lists the entries that were whole in the file when it was opened, and never learns of
/// the saves of other handles, in this process or another. A viewer that follows a running writer
/// opens the file again to see its progress; an entry still on its way is left out until then, and
/// a file whose first save has written only part of the header reads as empty. In a folder where no
/// new file can be made, a `CreateNew` of the name empties the file in place, and the handle then
/// reads the new run's bytes without a report.
///
/// A name has at most 254 characters, and an entry less than 2 GiB. The file may have any size.
class HVDataFile : public HVDetail::GenericStorage {
public:
    /// No file: empty and read-only.
    HVDataFile();
    HVDataFile(const std::string &name, HVFile::OpenType type);
    /// An empty file is written in the byte order that the handle is tagged with.
    HVDataFile(const HVFile &file);
    HVDataFile(const HVDataFile &) = default;
    HVDataFile &operator=(const HVDataFile &) = default;

    HVMutablePointer<HVDataStorage> AsPointer() override;
    /// In ascending byte order.
    HVList<std::string> AllVariableNames() const override;
    bool Contains(const std::string &name) const override;
    bool IsReadOnly() const override;

    using GenericStorage::Save;
    void Save(int value, const std::string &name) override;
    void Save(double value, const std::string &name) override;
    void Save(const std::string &text, const std::string &name) override;
    bool SavedAsDouble(const std::string &name) const override;
    bool SavedAsString(const std::string &name) const override;
    void Flush() const override;
    /// Makes the file ready for a save, as the first save does.
    bool TakesSaves() override;
    bool HasFailedToWrite() const override;

    /// Ends at the first zero byte; `ReadCharArray` gives every byte of a string.
    std::string ReadString(const std::string &name) const override;
    void printInfo() const override;

    /// Writes an index file beside the data file and extends it with every later save, which lets
    /// readers open the file without walking it. Works on a read-only file too.
    void SaveIndex();

    /// Null if no file is open.
    std::FILE *GetFILE() const;
    /// The default entry for a missing name.
    HVDataEntry FindVariable(const std::string &name) const;
    /// Does what the first save does before it appends its entry.
    void WriteHeaderIfNecessary() { TakesSaves(); }

private:
    void SaveArray(const HVDetail::AnyArray &array, const std::string &name) override;
    std::optional<HVDetail::AnyArray> ReadArray(const std::string &name,
                                                HVDetail::ElementType wanted) const override;
    std::string ReadText(const std::string &name) const;

    std::shared_ptr<HVDataFileContent> content;
};
