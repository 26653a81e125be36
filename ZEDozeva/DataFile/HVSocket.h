#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include <sys/socket.h>

namespace HVDetail {

using Deadline = std::chrono::steady_clock::time_point;

/// What fits into a local address on every platform.
inline constexpr std::size_t kLongestSocketPath = 103;

class SocketAddress {
public:
    /// A path that cannot name a socket file gives an address at which every attempt fails.
    static SocketAddress Local(const std::string &path);
    /// The port on every interface of this machine.
    static SocketAddress AnyInterface(std::uint16_t port);

    int Family() const { return storage.ss_family; }

private:
    friend class Socket;
    const sockaddr *Pointer() const { return reinterpret_cast<const sockaddr *>(&storage); }

    sockaddr_storage storage{};
    socklen_t length = 0;
};

/// Owns the descriptor of a stream socket. Nothing is reported, and no call raises a signal or
/// fails because one arrived. Several threads may use one socket at a time.
class Socket {
public:
    Socket() = default;
    /// Takes over the descriptor and keeps it from the programs that this process starts.
    explicit Socket(int descriptor);
    Socket(Socket &&other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    Socket &operator=(Socket &&other) noexcept;
    ~Socket();

    /// Like `Accept`, these give sockets that are not open if they fail.
    static Socket Open(int family);
    static std::pair<Socket, Socket> Pair();

    bool IsOpen() const { return descriptor >= 0; }
    int Descriptor() const { return descriptor; }

    /// A TCP port is taken even if connections of an earlier listener linger on it.
    bool Listen(const SocketAddress &address) const;
    Socket Accept() const;
    bool Connect(const SocketAddress &address) const;
    /// Where this machine reaches a listening socket.
    SocketAddress OwnAddress() const;

    /// Gives the number of bytes read, which is less than asked for only if the stream has ended.
    std::size_t Read(std::span<std::byte> bytes) const;
    /// Writes all of the bytes or gives false.
    bool Write(std::span<const std::byte> bytes) const;
    bool Write(const std::string &bytes) const { return Write(std::as_bytes(std::span(bytes))); }
    /// Like the two above, but they also stop at the deadline. Bytes that have arrived by then are
    /// still read, however late the call.
    std::size_t Read(std::span<std::byte> bytes, Deadline deadline) const;
    bool Write(std::span<const std::byte> bytes, Deadline deadline) const;
    /// Reads at least `least` bytes into the front of `bytes`, and as many more as have arrived by
    /// then. Gives the number read, which is less than `least` only if the stream has ended.
    std::size_t ReadAtLeast(std::span<std::byte> bytes, std::size_t least) const;
    /// As `Write`, but gives the number of bytes written, which is less than all only if it failed.
    std::size_t Send(std::span<const std::byte> bytes) const;

    /// Waits for the next byte and leaves it unread. True if none will come.
    bool AtEnd() const;
    /// Ends both directions, and with them the reads and writes in which other threads wait. Gives
    /// the result of the system call.
    int Shutdown() const;

private:
    int descriptor = -1;
};

/// Wakes a thread that also has a socket to watch.
class Doorbell {
public:
    /// Until this has succeeded, ringing does nothing.
    bool Install();

    /// Never waits. Rings that nobody has heard yet count as one.
    void Ring() const;

    /// Waits for a ring, and gives true, or until `watched`, which may be null, has something to
    /// read or to accept.
    bool Wait(const Socket *watched) const;

private:
    Socket button;
    Socket bell;
};

} // namespace HVDetail
