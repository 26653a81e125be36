#pragma once

#include <ZEDozeva/DataFile/HVAnyArray.h>
#include <ZEDozeva/DataFile/HVFileWindow.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace HVDetail {

/// Both file formats hold a name of at most this many bytes, its zero byte included.
inline constexpr int kLongestNameBytes = 255;

/// An entry that needs no swapping and has at most this many bytes, its head included, is copied
/// into one piece on its way out.
inline constexpr std::size_t kSmallEntryBytes = 4096;

/// Where the file storages report a read of each element type.
inline constexpr PerElementType<const char *> kReadLocations{
    "dataFile.ReadDoubleArray(name)",    "dataFile.ReadFloatArray(name)",
    "dataFile.ReadIntArray(name)",       "dataFile.ReadShortIntArray(name)",
    "dataFile.ReadUShortIntArray(name)", "dataFile.ReadCharArray(name)",
    "dataFile.ReadUCharArray(name)"};
inline constexpr const char *kReadStringLocation = "dataFile.ReadString(name)";

void ReportMissing(const char *location, const std::string &name, const char *kind = "variable");
void ReportInvalidSize(const char *location, const std::string &name);

/// The text before the first zero byte, or all of it.
inline std::string_view BeforeZero(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}

/// A file that grows by whole entries at its end: what the two file storages stand on.
///
/// Appends go through the stream's buffer. Reads go to the operating system by offset, so they
/// never disturb the stream and never see stale bytes. The first write that fails is reported, and
/// nothing is written behind it.
class EntryFile {
public:
    /// `owner` is the class in whose name failures are reported.
    EntryFile(const HVFile &file, const char *owner)
        : file(file), owner(owner), saveLocation(this->owner + "::Save")
    {}
    EntryFile(const EntryFile &) = delete;
    EntryFile &operator=(const EntryFile &) = delete;
    ~EntryFile() { Flush(); }

    const HVFile &File() const { return file; }

    /// Whether others may move the stream, as is assumed at first. Appends are cheaper if not.
    void SetShared(bool shared) { isShared = shared; }

    /// Measured afresh.
    std::int64_t Length();
    /// Whether the file reaches at least as far as `end`.
    bool Reaches(std::int64_t end) { return end <= knownLength || end <= Length(); }

    /// Nothing, with a report, if the file does not hold the elements. A handle that a child has
    /// inherited is reported at `location`.
    std::optional<AnyArray> ReadArray(std::int64_t offset, ElementType type, int m, int n, int o,
                                      bool swap, const char *location);

    /// Reports that a save is refused, and gives false.
    bool RefuseSave(const std::string &message) const;
    /// Whether the file takes saves; `whenClosed` is the report for one that did not open.
    bool CanSave(const char *whenClosed);
    /// Whether a reader could take the name; reports if not.
    bool CanSaveName(const std::string &name) const;

    /// Writes `head` and then `data` at the end of the file, and gives the offset of the data.
    /// Elements of `swapWidth` bytes are reversed on the way; 1 leaves them as they are.
    std::optional<std::int64_t> Append(std::string_view head, std::span<const std::byte> data = {},
                                       int swapWidth = 1);
    void Flush();
    /// Whether a write has failed, which has been reported.
    bool HasFailed() const { return failed; }
    /// Whether somebody else has written between two of these appends.
    bool HasOtherWriter() const { return hasOtherWriter; }

    /// Removes everything behind the first `length` bytes.
    bool Cut(std::int64_t length);

private:
    bool Put(std::span<const std::byte> bytes, int swapWidth);
    void MarkFailed(const char *operation);

    HVFile file;
    std::string owner;
    std::string saveLocation;
    /// A small entry as it goes out.
    std::array<std::byte, kSmallEntryBytes> small;
    std::int64_t knownLength = 0;
    std::int64_t endOfAppends = -1;
    bool isShared = true;
    bool isFlushed = false;
    bool hasOtherWriter = false;
    bool failed = false;
    /// Whether a save has been let through, and no write has failed since.
    bool takesSaves = false;
};

} // namespace HVDetail
