#include <ZEDozeva/DataFile/HVFileWindow.h>

#include <algorithm>
#include <cerrno>

#include <unistd.h>

namespace HVDetail {

namespace {

/// Calls `transfer(done, count)` for the rest of `size` bytes, no more than a gigabyte at a time,
/// until they are done or it makes no progress. A call that a signal broke off is made again.
template <class Transfer>
std::size_t InPieces(std::size_t size, Transfer transfer)
{
    constexpr std::size_t kLongestCall = 1 << 30;
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = transfer(done, std::min(size - done, kLongestCall));
        if (count > 0)
            done += count;
        else if (count == 0 || errno != EINTR)
            break;
    }
    return done;
}

} // namespace

std::size_t ReadAt(const HVFile &file, std::int64_t offset, std::span<std::byte> bytes)
{
    return InPieces(bytes.size(), [&](std::size_t done, std::size_t count) {
        return pread(fileno(file.GetFILE()), bytes.data() + done, count,
                     offset + static_cast<std::int64_t>(done));
    });
}

bool WriteAt(const HVFile &file, std::int64_t offset, std::span<const std::byte> bytes)
{
    return InPieces(bytes.size(), [&](std::size_t done, std::size_t count) {
               return pwrite(fileno(file.GetFILE()), bytes.data() + done, count,
                             offset + static_cast<std::int64_t>(done));
           }) == bytes.size();
}

std::string_view FileWindow::At(std::int64_t offset, int count)
{
    if (offset >= length)
        return {};
    if (offset < start || std::min(offset + count, length) > start + filled) {
        const std::size_t wanted = std::min<std::int64_t>(buffer.size(), length - offset);
        start = offset;
        filled = static_cast<std::int64_t>(
            ReadAt(file, offset, std::as_writable_bytes(std::span(buffer).first(wanted))));
    }
    const std::size_t available = std::min<std::int64_t>(count, start + filled - offset);
    return {buffer.data() + (offset - start), available};
}

} // namespace HVDetail
