#pragma once

#include <ZEDozeva/DataFile/HVDataFileFormat.h>

/// \file
/// The index file, which lists the entries of a data file so that a reader need not walk them. An
/// index may list too little, but what it lists must leave no gap: the walk goes on only behind it.

namespace HVDetail {

/// What a reader takes from an index.
struct IndexedEntries {
    TableOfContents table;
    /// Where the walk over the data file has to begin.
    std::int64_t walkFrom;
    /// The index lists something that the data file does not hold.
    bool isStale = false;
};

/// Takes nothing, and reports nothing, if there is no index or it is that of some other file.
IndexedEntries ReadIndex(const std::string &dataName, FileWindow &data, std::int64_t firstEntry,
                         bool swap);

/// Removes the index of a data file, but no other file that happens to have its name.
void RemoveIndex(const std::string &dataName);

/// Keeps an index up to date. After a failed write, which is reported, or where memory for a record
/// runs out, it removes the index.
class IndexWriter {
public:
    /// Replaces any earlier index by one of `table`. Nothing, with a report, if it cannot.
    static std::optional<IndexWriter> Start(const std::string &dataName,
                                            const TableOfContents &table, bool swap);

    /// `number` is the value of an entry that is one double.
    void Add(const std::string &name, const HVDataEntry &entry, std::optional<double> number);
    void Flush();

private:
    IndexWriter(const std::string &name, bool swap)
        : name(name), file(HVFile(name, HVFile::CreateNew)), swap(swap)
    {}
    bool IsOpen() const { return file && file->IsOpen(); }
    void AddAll(const TableOfContents &table);
    /// Takes no memory.
    void GiveUp();

    std::string name;
    /// Nothing once the index is given up.
    std::optional<HVFile> file;
    bool swap;
};

} // namespace HVDetail
