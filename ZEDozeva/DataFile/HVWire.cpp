/*
 * Adapts sockets to byte sources and streams, and turns integers and texts into message fields and
 * back. A text is its length, then its characters, so a reader takes the integer first and passes
 * it to ReadWireBytes as the count.
 */
#include <ZEDozeva/DataFile/HVEndianSwap.h>
#include <ZEDozeva/DataFile/HVSocket.h>
#include <ZEDozeva/DataFile/HVWire.h>
#include <ZEDozeva/Support/HVAllocation.h>

namespace HVDetail {

ByteSource BytesFrom(const Socket &socket)
{
    return [&socket](std::span<std::byte> bytes) { return socket.Read(bytes) == bytes.size(); };
}

ByteSource BytesFrom(const Socket &socket, Deadline deadline)
{
    return [&socket, deadline](std::span<std::byte> bytes) {
        // The deadline is one point in time shared by all reads of this source, not a fresh
        // allowance for each.
        return socket.Read(bytes, deadline) == bytes.size();
    };
}

ByteStream StreamFrom(const Socket &socket)
{
    return [&socket](std::span<std::byte> room, std::size_t least) {
        return socket.ReadAtLeast(room, least);
    };
}

std::string WireInteger(int number)
{
    std::string bytes;
    AppendNumber(bytes, number, false);
    return bytes;
}

std::string WireText(const std::string &text)
{
    return WireInteger(static_cast<int>(text.size())) + text;
}

std::optional<int> ReadWireInteger(const ByteSource &source, bool swap)
{
    std::byte bytes[sizeof(int)];
    if (!source(bytes))
        return std::nullopt;
    return LoadNumber<int>(bytes, swap);
}

std::optional<std::string> ReadWireBytes(const ByteSource &source, std::size_t count)
{
    constexpr std::size_t kStepBytes = 1 << 16;
    std::string text;
    // A count of 100000 is read as 65536 bytes, then 34464; a count of 0 leaves the source
    // untouched.
    while (text.size() < count) {
        const std::size_t arrived = text.size();
        if (!TryAllocating([&] { text.resize(arrived + std::min(count - arrived, kStepBytes)); }) ||
            !source(std::as_writable_bytes(std::span(text).subspan(arrived))))
            return std::nullopt;
    }
    return text;
}

} // namespace HVDetail
