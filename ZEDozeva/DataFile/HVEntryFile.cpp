/*
 * Appends whole entries to a file through its stream and reads arrays back by offset. Saves ask
 * first whether the file takes them, which also obtains the write lock, and then append a head
 * with its data. The end of the last append is remembered, so that the next one can often skip the
 * seek. Measuring the length flushes first, since reads bypass the stream and would miss what is
 * still in its buffer. Once a write has failed, later appends and flushes do nothing.
 */
#include <ZEDozeva/DataFile/HVEndianSwap.h>
#include <ZEDozeva/DataFile/HVEntryFile.h>
#include <ZEDozeva/Support/HVPrint.h>

#include <cstring>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace HVDetail {

namespace {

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
    // Without the flush, the size from the system would leave out bytes that still wait in the
    // stream's buffer.
    Flush();
    struct stat status {};
    knownLength = file.IsOpen() && fstat(fileno(file.GetFILE()), &status) == 0 ? status.st_size : 0;
    return knownLength;
}

std::optional<AnyArray> EntryFile::ReadArray(std::int64_t offset, ElementType type, int m, int n,
                                             int o, bool swap, const char *location)
{
    const int width = kElementBytes[type];
    const std::optional<int> count = ElementCount(m, n, o);
    if (file.RefusesInherited(location))
        return std::nullopt;
    // The extent is checked before memory is taken, so a damaged size in the file cannot demand a
    // huge array. For 3 by 2 by 1 doubles at offset 100, the file has to reach byte 148. The
    // product is formed in 64 bits, as it may exceed an int.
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

// A file that has taken a save takes the next one too, unless a write has failed since: it stays
// open, and keeps its lock.
bool EntryFile::CanSave(const char *whenClosed)
{
    if (takesSaves && !file.IsInherited())
        return true;
    if (file.IsReadOnly())
        return RefuseSave("File is read only.");
    if (!file.IsOpen())
        return RefuseSave(whenClosed);
    if (failed)
        return RefuseSave("An earlier write to the file failed.");
    takesSaves = file.TakeWriteLock(saveLocation);
    return takesSaves;
}

bool EntryFile::CanSaveName(const std::string &name) const
{
    // A reader that takes the name up to its first zero byte would find a shorter one.
    if (name.find('\0') != std::string::npos)
        return RefuseSave("The name holds a zero byte.");
    // The terminating zero counts towards the 255 bytes, so the longest name has 254.
    return name.size() < kLongestNameBytes ||
           RefuseSave("The name " + Quoted(name) + " is too long.");
}

std::optional<std::int64_t> EntryFile::Append(std::string_view head,
                                              std::span<const std::byte> data, int swapWidth)
{
    if (failed)
        return std::nullopt;

    // Seeking empties the buffer, which makes small saves many times slower. It is needed only at
    // first, after another user of the stream has moved it, and, where the file system cannot
    // lock, if the file has grown since the last flush. Even asking for the position costs a
    // system call once the stream has been flushed.
    std::FILE *stream = file.GetFILE();
    std::int64_t start = endOfAppends;
    // The flag is cleared here, so without a lock the file's end is looked up once after each
    // flush and not for every append.
    const bool mayHaveGrown = std::exchange(isFlushed, false) && !file.HoldsWriteLock();
    if (start < 0 || (isShared && ftello(stream) != start) ||
        (mayHaveGrown && lseek(fileno(stream), 0, SEEK_END) != start))
        start = fseeko(stream, 0, SEEK_END) == 0 ? ftello(stream) : -1;
    // At the first append, or after a cut, no end is known and there is nothing to compare with.
    if (endOfAppends >= 0 && start != endOfAppends)
        hasOtherWriter = true;

    // A call of the stream costs more than copying a small entry, so that goes out whole.
    const std::size_t wholeBytes = head.size() + data.size();
    const bool isSmall = swapWidth == 1 && wholeBytes <= small.size();
    if (isSmall) {
        std::memcpy(small.data(), head.data(), head.size());
        // An empty span may hold a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (!data.empty())
            std::memcpy(small.data() + head.size(), data.data(), data.size());
    }
    if (start < 0 || (isShared && std::ferror(stream)) ||
        !(isSmall ? Put(std::span(small).first(wholeBytes), 1)
                  : Put(std::as_bytes(std::span(head)), 1) && Put(data, swapWidth))) {
        MarkFailed("::Save");
        return std::nullopt;
    }
    // With a start of 1000, a head of 20 bytes and 48 bytes of data, the data lies at 1020 and the
    // next append starts at 1068.
    const std::int64_t location = start + std::ssize(head);
    endOfAppends = location + std::ssize(data);
    return location;
}

bool EntryFile::Put(std::span<const std::byte> bytes, int swapWidth)
{
    if (swapWidth == 1)
        return bytes.empty() ||
               std::fwrite(bytes.data(), 1, bytes.size(), file.GetFILE()) == bytes.size();

    // The caller's data is const, so the bytes are reversed in a copy, block by block. The block
    // size is a multiple of 2, 4 and 8, so no number of these widths is split between two blocks.
    std::byte block[16384];
    while (!bytes.empty()) {
        const std::span swapped(block, std::min(sizeof block, bytes.size()));
        std::copy_n(bytes.begin(), swapped.size(), block);
        ReverseGroups(swapped, swapWidth);
        if (!Put(swapped, 1))
            return false;
        bytes = bytes.subspan(swapped.size());
    }
    return true;
}

void EntryFile::Flush()
{
    if (failed || !file.IsOpen() || file.IsReadOnly())
        return;
    isFlushed = true;
    if (std::fflush(file.GetFILE()) != 0 || (isShared && std::ferror(file.GetFILE())))
        MarkFailed("::Flush");
}

bool EntryFile::Cut(std::int64_t length)
{
    // Both values describe the file before the cut. Kept, they would let reads reach past the new
    // end and make the next append start from the old one.
    knownLength = 0;
    endOfAppends = -1;
    if (ftruncate(fileno(file.GetFILE()), length) != 0)
        MarkFailed("::Save");
    return !failed;
}

void EntryFile::MarkFailed(const char *operation)
{
    failed = true;
    // Otherwise the shortcut in CanSave would go on letting saves through without looking at the
    // failure.
    takesSaves = false;
    HVErrorMessage(owner + operation, "Could not write to the file " + Quoted(file.Name()) + '.');
}

} // namespace HVDetail
