#include <ZEDozeva/DataFile/HVFileWindow.h>

#include <cerrno>

#include <unistd.h>

namespace HVDetail {

std::size_t ReadAt(const HVFile &file, std::int64_t offset, std::span<std::byte> bytes)
{
    constexpr std::size_t kLongestRead = 1 << 30;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = pread(fileno(file.GetFILE()), bytes.data() + done,
                                    std::min(bytes.size() - done, kLongestRead),
                                    offset + static_cast<std::int64_t>(done));
        if (count > 0)
            done += count;
        else if (count == 0 || errno != EINTR)
            break;
    }
    return done;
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
