/*
 * Wraps stream sockets and their addresses so that callers see plain results: a byte count, a
 * bool, or a socket that is not open. Calls that a signal may interrupt are repeated, and the
 * reads and writes share `MoveAll`, which loops until enough bytes are through, the stream ends,
 * an error occurs or the deadline passes. `Doorbell` is built on a connected pair of these
 * sockets, so that a thread can wait in a single `poll` for a ring and for traffic.
 */
#include <ZEDozeva/DataFile/HVSocket.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <optional>
#include <tuple>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/un.h>
#include <unistd.h>

namespace HVDetail {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPendingConnections = 5;
/// Some platforms refuse a call for more bytes than an int can count.
constexpr std::size_t kMostBytesPerCall = 1 << 30;

// `errno` is looked at only after a negative result, since a successful call need not reset it.
template <class Call>
auto Uninterrupted(Call call)
{
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

/// Waits until the socket is ready for `events`, or gives false once the deadline has passed.
bool AwaitReady(int descriptor, short events, Deadline deadline)
{
    pollfd watched{descriptor, events, 0};
    for (;;) {
        // Worked out anew in each round, so that signals do not prolong the wait. Rounding up
        // keeps a remainder of 0.4 ms from becoming 0 and ending the wait early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        // A negative timeout would make `poll` wait without end. At 0 it still looks once, which
        // is how bytes that have arrived are read after the deadline.
        const auto timeout = std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, INT_MAX);
        const int ready = poll(&watched, 1, static_cast<int>(timeout));
        // An error or a hang-up on the socket counts as ready too; the move that follows then
        // meets it.
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
    }
}

/// How long a call may wait for the socket to be ready for `events`.
struct Patience {
    short events;
    Deadline deadline;
};

/// Repeats `move`, which is `send` or `recv`, until at least `least` of the bytes are through, and
/// gives the number of bytes that it got through. Without patience it blocks for as long as the
/// move takes.
template <class Byte, class Move>
std::size_t MoveAll(int descriptor, std::span<Byte> bytes, std::size_t least, Move move, int flags,
                    std::optional<Patience> patience = std::nullopt)
{
    // Being ready is no promise: another thread may take the bytes first, or a send may be larger
    // than the free space. The move must then return instead of blocking past the deadline.
    if (patience)
        flags |= MSG_DONTWAIT;
    std::size_t done = 0;
    while (done < least) {
        if (patience && !AwaitReady(descriptor, patience->events, patience->deadline))
            break;
        // Asks for all the room that is left, not just for what `least` still lacks. With `least`
        // 4 and room for 100, a first `recv` may bring 60 bytes, and the loop ends with 60.
        const std::size_t wanted = std::min(bytes.size() - done, kMostBytesPerCall);
        const ssize_t moved =
            Uninterrupted([&] { return move(descriptor, bytes.data() + done, wanted, flags); });
        // Nothing was moved after all, so it waits again for what is left of the time.
        if (moved < 0 && patience && (errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        // 0 is the end of the stream and a negative number an error. Both end the loop, and the
        // caller gets the count so far.
        if (moved <= 0)
            break;
        done += static_cast<std::size_t>(moved);
    }
    return done;
}

void SwitchOn(int descriptor, int level, int option)
{
    const int on = 1;
    // The result is ignored on purpose: `Accept` also asks for the TCP option on local sockets,
    // which do not have it.
    setsockopt(descriptor, level, option, &on, sizeof on);
}

bool StopBlocking(const Socket &socket)
{
    return fcntl(socket.Descriptor(), F_SETFL, O_NONBLOCK) == 0;
}

} // namespace

SocketAddress SocketAddress::Local(const std::string &path)
{
    SocketAddress address;
    auto &local = reinterpret_cast<sockaddr_un &>(address.storage);
    address.storage.ss_family = AF_UNIX;
    // The length is still 0 here, which makes `bind` and `connect` fail, while the family is
    // already set and can be used to open a socket.
    if (path.empty() || path.size() > kLongestSocketPath || path.find('\0') != std::string::npos)
        return address;
    path.copy(local.sun_path, path.size());
    address.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
    return address;
}

SocketAddress SocketAddress::AnyInterface(std::uint16_t port)
{
    SocketAddress address;
    auto &internet = reinterpret_cast<sockaddr_in &>(address.storage);
    address.storage.ss_family = AF_INET;
    internet.sin_addr.s_addr = htonl(INADDR_ANY);
    internet.sin_port = htons(port);
    address.length = sizeof internet;
    return address;
}

Socket::Socket(int descriptor) : descriptor(descriptor)
{
    if (IsOpen())
        fcntl(descriptor, F_SETFD, FD_CLOEXEC);
}

Socket &Socket::operator=(Socket &&other) noexcept
{
    // The old descriptor passes to `other` and is closed when that is destroyed, which for a
    // temporary is at the end of the statement.
    std::swap(descriptor, other.descriptor);
    return *this;
}

Socket::~Socket()
{
    if (IsOpen())
        close(descriptor);
}

Socket Socket::Open(int family)
{
    return Socket(socket(family, SOCK_STREAM, 0));
}

std::pair<Socket, Socket> Socket::Pair()
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
        return {};
    return {Socket(ends[0]), Socket(ends[1])};
}

bool Socket::Listen(const SocketAddress &address) const
{
    if (address.Family() == AF_INET)
        SwitchOn(descriptor, SOL_SOCKET, SO_REUSEADDR);
    // For a local address `bind` creates the socket file and fails if the path already exists.
    return bind(descriptor, address.Pointer(), address.length) == 0 &&
           listen(descriptor, kPendingConnections) == 0;
}

Socket Socket::Accept() const
{
    int accepted = -1;
    do // a client that left while it was queued is no failure of the listener
        accepted = Uninterrupted([&] { return accept(descriptor, nullptr, nullptr); });
    while (accepted < 0 && (errno == ECONNABORTED || errno == EPROTO));

    // Short messages wait for an answer, so TCP must not hold them back for more to come.
    if (accepted >= 0)
        SwitchOn(accepted, IPPROTO_TCP, TCP_NODELAY);
    return Socket(accepted);
}

bool Socket::Connect(const SocketAddress &address) const
{
    const auto attempt = [&] { return connect(descriptor, address.Pointer(), address.length); };
    // An interrupted `connect` carries on in the background, so the repeated call may find the
    // socket connected already.
    return Uninterrupted(attempt) == 0 || errno == EISCONN;
}

SocketAddress Socket::OwnAddress() const
{
    SocketAddress address;
    // `getsockname` reads the length as the room available and overwrites it with the size of the
    // address.
    address.length = sizeof address.storage;
    getsockname(descriptor, reinterpret_cast<sockaddr *>(&address.storage), &address.length);
    // A listener on all interfaces reports the wildcard address, so the loopback address takes its
    // place; the port stays.
    if (address.Family() == AF_INET)
        reinterpret_cast<sockaddr_in &>(address.storage).sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

std::size_t Socket::Read(std::span<std::byte> bytes) const
{
    return ReadAtLeast(bytes, bytes.size());
}

std::size_t Socket::ReadAtLeast(std::span<std::byte> bytes, std::size_t least) const
{
    return MoveAll(descriptor, bytes, least, recv, 0);
}

bool Socket::Write(std::span<const std::byte> bytes) const
{
    return Send(bytes) == bytes.size();
}

std::size_t Socket::Send(std::span<const std::byte> bytes) const
{
    // With `MSG_NOSIGNAL`, writing to a peer that has gone is an error result instead of a
    // SIGPIPE, which would by default end the process.
    return MoveAll(descriptor, bytes, bytes.size(), send, MSG_NOSIGNAL);
}

std::size_t Socket::Read(std::span<std::byte> bytes, Deadline deadline) const
{
    return MoveAll(descriptor, bytes, bytes.size(), recv, 0, Patience{POLLIN, deadline});
}

bool Socket::Write(std::span<const std::byte> bytes, Deadline deadline) const
{
    return MoveAll(descriptor, bytes, bytes.size(), send, MSG_NOSIGNAL,
                   Patience{POLLOUT, deadline}) == bytes.size();
}

bool Socket::AtEnd() const
{
    char next = 0;
    return Uninterrupted([&] { return recv(descriptor, &next, 1, MSG_PEEK); }) <= 0;
}

int Socket::Shutdown() const
{
    // The descriptor stays open until the destructor, so its number cannot pass to another file
    // while other threads still use it.
    return shutdown(descriptor, SHUT_RDWR);
}

bool Doorbell::Install()
{
    std::tie(button, bell) = Socket::Pair();
    // Both ends need this: a ring must not wait when the buffer is full, and `Wait` must be able
    // to empty the bell without waiting for more rings.
    return StopBlocking(button) && StopBlocking(bell);
}

void Doorbell::Ring() const
{
    // A failed write can be ignored: if the buffer is full, there are rings in it that will wake
    // the other side.
    if (button.IsOpen())
        button.Write("!");
}

bool Doorbell::Wait(const Socket *watched) const
{
    // `poll` skips a negative descriptor and leaves its `revents` at 0, so without a watched
    // socket only the bell can end the wait.
    std::array sockets{pollfd{bell.Descriptor(), POLLIN, 0},
                       pollfd{watched ? watched->Descriptor() : -1, POLLIN, 0}};
    Uninterrupted([&] { return poll(sockets.data(), sockets.size(), -1); });

    std::array<std::byte, 256> rings;
    // Takes up to 256 waiting rings at once and stops when none are left. A ring wins over traffic
    // that came with it; the socket stays ready, so the next call finds it.
    return bell.Read(rings) > 0 || sockets[1].revents == 0;
}

} // namespace HVDetail
