#pragma once

#include <ZEDozeva/DataFile/HVFile.h>
#include <ZEDozeva/DataFile/HVGenericStorage.h>

struct HVMatlabDataFileContent;

/// A MATLAB level 4 file, in either byte order. Copies share the file; one thread at a time may use
/// them.
///
/// The format has only matrices: an m x n x o array is saved as (m·n) x o, with m in a companion
/// entry named name + "_3D". An int is saved as a double, and a char array as text, so that it
/// counts as a string. Of a complex matrix the real part is read.
///
/// Saves append. They are refused if the file does not end in a whole entry, once a write has
/// failed, and while another handle is writing the file (see `HVFile`).
///
/// A handle lists the entries that were whole in the file when it was opened, and never learns of
/// the saves of other handles. A viewer that follows a running writer opens the file again to see
/// its progress. In a folder where no new file can be made, a `CreateNew` of the name empties the
/// file in place, and the handle then reads the new run's bytes without a report.
class HVMatlabDataFile : public HVDetail::GenericStorage {
public:
    /// No file: empty and read-only.
    HVMatlabDataFile();
    HVMatlabDataFile(const std::string &name, HVFile::OpenType type);
    /// The handle's byte-order tag is ignored.
    HVMatlabDataFile(const HVFile &file);
    HVMatlabDataFile(const HVMatlabDataFile &) = default;
    HVMatlabDataFile &operator=(const HVMatlabDataFile &) = default;

    HVMutablePointer<HVDataStorage> AsPointer() override;
    /// In ascending byte order, companions included.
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
    bool TakesSaves() override;
    bool HasFailedToWrite() const override;

    std::string ReadString(const std::string &name) const override;
    void printInfo() const override;

    /// Null if no file is open.
    std::FILE *GetFile() const;
    bool IsOpen() const { return GetFile() != nullptr; }

private:
    void SaveArray(const HVDetail::AnyArray &array, const std::string &name) override;
    void SaveMatrix(const std::string &name, HVDetail::ElementType type,
                    const std::array<int, 3> &shape, std::span<const std::byte> data);
    void AppendMatrix(const std::string &name, HVDetail::ElementType type,
                      const std::array<int, 3> &shape, std::span<const std::byte> data);
    std::string ReadText(const std::string &name) const;
    std::optional<HVDetail::AnyArray> ReadArray(const std::string &name,
                                                HVDetail::ElementType wanted) const override;

    std::shared_ptr<HVMatlabDataFileContent> content;
};
