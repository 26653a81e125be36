#pragma once

#include <ZEDozeva/DataFile/HVDataFileIndex.h>

#include <mutex>

/// What the handles on one binary data file share: the file, its table of contents and its index.
/// Whoever calls a member holds `mutex`.
class HVDataFileContent {
public:
    explicit HVDataFileContent(const HVFile &handle);

    const HVFile &File() const { return file.File(); }
    void SetShared(bool shared) { file.SetShared(shared); }
    const HVDetail::TableOfContents &Entries() const { return entries; }

    /// Nothing, with a report, if the entry's sizes are not backed by its data.
    std::optional<HVDetail::AnyArray> Read(const std::string &name, const HVDataEntry &entry,
                                           const char *location);

    /// `entry` gives the type and the sizes of `data`. A save that runs out of memory is reported.
    void Append(const std::string &name, const HVDataEntry &entry, std::span<const std::byte> data);

    /// Makes the file end in its header or a whole entry. False, with a report, if it cannot.
    bool PrepareToAppend();

    void StartIndex();
    void Flush();
    bool HasFailedToWrite() const { return file.HasFailed(); }

    std::mutex mutex;

private:
    void ReadInContent();
    void AppendEntry(const std::string &name, HVDataEntry entry, std::span<const std::byte> data);
    bool RepairEnd();
    bool WriteHeader();
    /// False, with a report, if there is no memory for it.
    bool RenewIndex();

    // Destroyed after the file, so that the index never reaches the disk ahead of the data.
    std::optional<HVDetail::IndexWriter> index;
    HVDetail::EntryFile file;
    HVDetail::TableOfContents entries;
    /// The head of the last entry saved, kept for its buffer.
    std::string head;
    std::int64_t headerOffset = 0;
    std::int64_t lengthWhenOpened = 0;
    bool swapBytes = false;
    bool indexIsStale = false;
    bool isPrepared = false;
};
