#pragma once

#include <ZEDozeva/DataFile/HVAnyArray.h>

#include <chrono>
#include <string>

/// \file
/// The fields of which every message to and from the host is made: 32-bit integers in the sender's
/// byte order, and texts without a terminator.

namespace HVDetail {

class Socket;

/// Takes the bytes that it is given and gives how many it took, which is fewer than all only if it
/// failed.
using ByteSink = std::function<std::size_t(std::span<const std::byte>)>;

/// Reads at least `least` bytes into the front of `room`, and more of them as far as they have
/// arrived. Gives the number read, which is less than `least` only if the stream has ended.
using ByteStream = std::function<std::size_t(std::span<std::byte> room, std::size_t least)>;

/// The socket must outlive the source.
ByteSource BytesFrom(const Socket &socket);
/// Ends at the deadline.
ByteSource BytesFrom(const Socket &socket, std::chrono::steady_clock::time_point deadline);
/// The socket must outlive the stream.
ByteStream StreamFrom(const Socket &socket);

std::string WireInteger(int number);
/// The length of the text, then its characters.
std::string WireText(const std::string &text);

/// Nothing if the source ends first.
std::optional<int> ReadWireInteger(const ByteSource &source, bool swap = false);

/// Nothing if the source or the memory ends first. The text grows as its bytes arrive, so a peer
/// gains nothing by announcing a huge one.
std::optional<std::string> ReadWireBytes(const ByteSource &source, std::size_t count);

} // namespace HVDetail
