#pragma once

#include <ZEDozeva/DataFile/HVAnyArray.h>
#include <ZEDozeva/DataFile/HVFileWindow.h>

#include <cstdint>
#include <mutex>
#include <string_view>

namespace HVDetail {

/// Both file formats hold a name of at most this many bytes, its zero byte included.
inline constexpr int kLongestNameBytes = 255;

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

/// Makes sure that the program's exit writes out what waits in the files' own buffers, after every
/// exit handler registered from now on. Whatever saves at exit calls it before it registers its
/// own handler.
void WriteOutFilesAtExit();

/// A file that grows by whole entries at its end: what the two file storages stand on.
///
/// While the stream may be moved by others, appends go through its buffer. Otherwise they gather
/// in a buffer of this file's own, as large as the stream's, and go to the operating system by
/// offset when it fills and at each flush; the stream is left alone. What still waits there when
/// the program exits is written out then, as the C library does with its streams. Reads go to the
/// operating system by offset too, so they never disturb the stream and never see stale bytes. The
/// first write that fails is reported, and nothing is written behind it.
class EntryFile {
public:
    /// `owner` is the class in whose name failures are reported. `guard`, if there is one, is the
    /// mutex that is held around every call; the program's exit takes it too.
    EntryFile(const HVFile &file, const char *owner, std::mutex *guard = nullptr)
        : file(file), owner(owner), saveLocation(this->owner + "::Save"), guard(guard)
    {}
    EntryFile(const EntryFile &) = delete;
    EntryFile &operator=(const EntryFile &) = delete;
    ~EntryFile();

    const HVFile &File() const { return file; }

    /// Whether others may move the stream, as is assumed at first. Appends are cheaper if not,
    /// which needs a `guard`. Whoever is handed the stream finds it at the end of the appends.
    void SetShared(bool shared);

    /// Measured afresh.
    std::int64_t Length();
    /// Whether the file reaches at least as far as `end`.
    bool Reaches(std::int64_t end) { return end <= knownLength || end <= Length(); }

    /// Nothing, with a report, if the file does not hold the elements.
    std::optional<AnyArray> ReadArray(std::int64_t offset, ElementType type, int m, int n, int o,
                                      bool swap);

    /// Reports that a save is refused, and gives false.
    bool RefuseSave(const std::string &message) const;
    /// Whether the file takes saves; `whenClosed` is the report for one that did not open.
    bool CanSave(const char *whenClosed) const;
    /// Whether a reader could take the name; reports if not.
    bool CanSaveName(const std::string &name) const;

    /// Writes `head` and then `data` at the end of the file, and gives the offset of the data.
    /// Elements of `swapWidth` bytes are reversed on the way; 1 leaves them as they are.
    std::optional<std::int64_t> Append(std::string_view head, std::span<const std::byte> data = {},
                                       int swapWidth = 1);
    void Flush();
    /// Whether somebody else has written between two of these appends.
    bool HasOtherWriter() const { return hasOtherWriter; }

    /// Removes everything behind the first `length` bytes.
    bool Cut(std::int64_t length);

private:
    bool PutInStream(std::string_view head, std::span<const std::byte> data, int swapWidth);
    bool PutInBuffer(std::int64_t start, std::string_view head, std::span<const std::byte> data,
                     int swapWidth);
    bool Queue(std::span<const std::byte> bytes);
    bool WriteQueued();
    void MarkFailed(const char *operation);
    /// Writes out the buffers of the files that are not shared.
    static void WriteOutAtExit();
    friend void WriteOutFilesAtExit();

    HVFile file;
    std::string owner;
    std::string saveLocation;
    std::mutex *guard;
    /// A small entry as it goes out through the stream, kept for its buffer.
    std::string small;
    /// What waits for the next flush when the stream is not shared, and where in the file it goes.
    std::string queued;
    std::int64_t queuedAt = 0;
    std::int64_t knownLength = 0;
    std::int64_t endOfAppends = -1;
    bool isShared = true;
    bool isFlushed = false;
    bool hasOtherWriter = false;
    bool failed = false;
};

} // namespace HVDetail
