#include <ZEDozeva/DataFile/HVEndianSwap.h>
#include <ZEDozeva/DataFile/HVEntryFile.h>
#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Support/HVPrint.h>

#include <cstdlib>
#include <unordered_set>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace HVDetail {

namespace {

constexpr std::size_t kSmallEntryBytes = 4096;
/// As much as a stream gathers before it writes.
constexpr std::size_t kBufferBytes = 4096;

/// The files whose appends may wait in their own buffer. Never destroyed: the program's exit
/// writes them out after the destructors of the static objects made since the program began.
struct UnsharedFiles {
    std::mutex mutex;
    std::unordered_set<EntryFile *> files;
};

UnsharedFiles &Unshared()
{
    static auto &unshared = *new UnsharedFiles;
    return unshared;
}

/// Hands `bytes` to `put` in pieces, with elements of `swapWidth` bytes reversed; 1 leaves them as
/// they are, in one piece.
template <class Put>
bool PutSwapped(std::span<const std::byte> bytes, int swapWidth, Put put)
{
    if (swapWidth == 1)
        return put(bytes);
    std::byte block[16384];
    while (!bytes.empty()) {
        const std::span swapped(block, std::min(sizeof block, bytes.size()));
        std::copy_n(bytes.begin(), swapped.size(), block);
        ReverseGroups(swapped, swapWidth);
        if (!put(swapped))
            return false;
        bytes = bytes.subspan(swapped.size());
    }
    return true;
}

void ReportShortRead(ElementType type)
{
    constexpr PerElementType<const char *> kFamilies{"Double",    "Float", "Int",  "ShortInt",
                                                     "UShortInt", "Char",  "UChar"};
    HVErrorMessage(std::string("HVFile::ReadBinary(") + kFamilies[type] + "Array)",
                   "Could not read the required number of values from the file");
}

} // namespace

void ReportMissing(const char *location, const std::string &name, const char *kind)
{
    HVErrorMessage(location, std::string("Did not find the ") + kind + ' ' + Quoted(name) +
                                 " inside the datafile.");
}

void ReportInvalidSize(const char *location, const std::string &name)
{
    HVErrorMessage(location, "The variable " + Quoted(name) + " has an invalid size.");
}

std::int64_t EntryFile::Length()
{
    Flush();
    struct stat status {};
    knownLength = file.IsOpen() && fstat(fileno(file.GetFILE()), &status) == 0 ? status.st_size : 0;
    return knownLength;
}

std::optional<AnyArray> EntryFile::ReadArray(std::int64_t offset, ElementType type, int m, int n,
                                             int o, bool swap)
{
    const int width = kElementBytes[type];
    const std::optional<int> count = ElementCount(m, n, o);
    if (!count || !Reaches(offset + std::int64_t{*count} * width)) {
        ReportShortRead(type);
        return std::nullopt;
    }
    return AnyArray::Filled(type, m, n, o, [&](std::span<std::byte> bytes) {
        if (ReadAt(file, offset, bytes) != bytes.size()) {
            ReportShortRead(type);
            return false;
        }
        if (swap)
            ReverseGroups(bytes, width);
        return true;
    });
}

bool EntryFile::RefuseSave(const std::string &message) const
{
    return Fail(saveLocation, message);
}

bool EntryFile::CanSave(const char *whenClosed) const
{
    if (file.IsReadOnly())
        return RefuseSave("File is read only.");
    if (!file.IsOpen())
        return RefuseSave(whenClosed);
    if (failed)
        return RefuseSave("An earlier write to the file failed.");
    return file.TakeWriteLock(saveLocation);
}

bool EntryFile::CanSaveName(const std::string &name) const
{
    if (name.find('\0') != std::string::npos)
        return RefuseSave("The name holds a zero byte.");
    return name.size() < kLongestNameBytes ||
           RefuseSave("The name " + Quoted(name) + " is too long.");
}

void WriteOutFilesAtExit()
{
    [[maybe_unused]] static const int registered = std::atexit(EntryFile::WriteOutAtExit);
}

namespace {

// As the program starts, so that it comes after the exit handlers of the program's own, which may
// still save.
[[maybe_unused]] const bool writesOutAtExit = (WriteOutFilesAtExit(), true);

} // namespace

// A file that another thread is saving to just then is left as it is, and nothing can be reported
// any more.
void EntryFile::WriteOutAtExit()
{
    UnsharedFiles &unshared = Unshared();
    const std::scoped_lock lock(unshared.mutex);
    for (EntryFile *file : unshared.files)
        if (const std::unique_lock held(*file->guard, std::try_to_lock); held && !file->failed)
            file->WriteQueued();
}

// Taken off the list first, so that the program's exit cannot write out what is written here.
EntryFile::~EntryFile()
{
    SetShared(true);
    Flush();
}

void EntryFile::SetShared(bool shared)
{
    if (shared == isShared || (!shared && !guard))
        return;
    if (shared) {
        const std::scoped_lock lock(Unshared().mutex);
        Unshared().files.erase(this);
    }
    Flush();
    if (shared && file.IsOpen() && endOfAppends >= 0)
        fseeko(file.GetFILE(), endOfAppends, SEEK_SET);
    if (!shared)
        WriteOutFilesAtExit();
    if (!shared && !TryAllocating([&] {
            const std::scoped_lock lock(Unshared().mutex);
            Unshared().files.insert(this);
        }))
        return;
    isShared = shared;
}

std::optional<std::int64_t> EntryFile::Append(std::string_view head,
                                              std::span<const std::byte> data, int swapWidth)
{
    if (failed)
        return std::nullopt;

    // Seeking empties the buffer, which makes small saves many times slower. It is needed only at
    // first, after another user of the stream has moved it, and, where the file system cannot
    // lock, if the file has grown since the last flush. Even asking for the position costs a
    // system call once the stream has been flushed. Nothing waits in this file's own buffer when
    // that happens, since a flush or a cut has just emptied it.
    std::FILE *stream = file.GetFILE();
    std::int64_t start = endOfAppends;
    const bool mayHaveGrown = std::exchange(isFlushed, false) && !file.HoldsWriteLock();
    if (start < 0 || (isShared && ftello(stream) != start) ||
        (mayHaveGrown && lseek(fileno(stream), 0, SEEK_END) != start))
        start = fseeko(stream, 0, SEEK_END) == 0 ? ftello(stream) : -1;
    if (endOfAppends >= 0 && start != endOfAppends)
        hasOtherWriter = true;

    if (start < 0 || !(isShared ? PutInStream(head, data, swapWidth)
                                : PutInBuffer(start, head, data, swapWidth))) {
        MarkFailed("::Save");
        return std::nullopt;
    }
    const std::int64_t location = start + std::ssize(head);
    endOfAppends = location + std::ssize(data);
    return location;
}

bool EntryFile::PutInStream(std::string_view head, std::span<const std::byte> data, int swapWidth)
{
    std::FILE *stream = file.GetFILE();
    const auto put = [&](std::span<const std::byte> bytes) {
        return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    };
    if (std::ferror(stream))
        return false;
    // A call of the stream costs more than copying a small entry, so that goes out whole.
    if (swapWidth == 1 && data.size() <= kSmallEntryBytes) {
        small.assign(head);
        small.append(reinterpret_cast<const char *>(data.data()), data.size());
        return put(std::as_bytes(std::span(small)));
    }
    return put(std::as_bytes(std::span(head))) && PutSwapped(data, swapWidth, put);
}

bool EntryFile::PutInBuffer(std::int64_t start, std::string_view head,
                            std::span<const std::byte> data, int swapWidth)
{
    if (queued.empty())
        queuedAt = start;
    if (queued.capacity() < kBufferBytes)
        TryAllocating([&] { queued.reserve(kBufferBytes); });
    return Queue(std::as_bytes(std::span(head))) &&
           PutSwapped(data, swapWidth,
                      [&](std::span<const std::byte> bytes) { return Queue(bytes); });
}

// Whatever does not fit goes out at once, and so does everything where the buffer could not be had.
bool EntryFile::Queue(std::span<const std::byte> bytes)
{
    if (bytes.size() > queued.capacity() - queued.size() && !WriteQueued())
        return false;
    if (bytes.size() > queued.capacity() - queued.size()) {
        const bool written = WriteAt(file, queuedAt, bytes);
        queuedAt += std::ssize(bytes);
        return written;
    }
    queued.append(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    return true;
}

bool EntryFile::WriteQueued()
{
    const bool written = WriteAt(file, queuedAt, std::as_bytes(std::span(queued)));
    queuedAt += std::ssize(queued);
    queued.clear();
    return written;
}

void EntryFile::Flush()
{
    if (failed || !file.IsOpen() || file.IsReadOnly())
        return;
    isFlushed = true;
    // The stream holds nothing of this file's own unless it is shared.
    std::FILE *stream = file.GetFILE();
    if (!WriteQueued() || (isShared && (std::fflush(stream) != 0 || std::ferror(stream))))
        MarkFailed("::Flush");
}

bool EntryFile::Cut(std::int64_t length)
{
    Flush();
    knownLength = 0;
    endOfAppends = -1;
    if (ftruncate(fileno(file.GetFILE()), length) != 0)
        MarkFailed("::Save");
    return !failed;
}

void EntryFile::MarkFailed(const char *operation)
{
    failed = true;
    HVErrorMessage(owner + operation, "Could not write to the file " + Quoted(file.Name()) + '.');
}

} // namespace HVDetail
