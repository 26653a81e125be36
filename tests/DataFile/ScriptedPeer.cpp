/*
 * Raw socket calls let a test play a client byte by byte, hold a TCP port and wait on other
 * threads. Both ways of making a peer end in one connect helper, which sets the receive timeout
 * that later reads rely on. Failures are recorded as test expectations rather than returned, so a
 * test goes on after them.
 */
#include "ScriptedPeer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kPatienceSeconds = 30;
constexpr int kOn = 1;

sockaddr_in Loopback(std::uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

template <class Address>
void Connect(int descriptor, const Address &address)
{
    // The timeout makes a silent peer end recv with an error after 30 seconds, so the test fails
    // instead of hanging.
    const timeval patience{kPatienceSeconds, 0};
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    EXPECT_EQ(connect(descriptor, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
}

} // namespace

ScriptedPeer::ScriptedPeer(const std::string &path) : descriptor(socket(AF_UNIX, SOCK_STREAM, 0))
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // At most one byte less than the field is copied, so the zeroed last byte still ends the path.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    Connect(descriptor, address);
}

ScriptedPeer::ScriptedPeer(std::uint16_t port) : descriptor(socket(AF_INET, SOCK_STREAM, 0))
{
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &kOn, sizeof kOn);
    Connect(descriptor, Loopback(port));
}

void ScriptedPeer::Send(const std::string &bytes) const
{
    // Without MSG_NOSIGNAL, sending to a peer that has hung up would raise SIGPIPE and end the
    // whole test process.
    EXPECT_EQ(send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

void ScriptedPeer::Expect(const std::string &bytes) const
{
    std::string received(bytes.size(), '\0');
    // MSG_WAITALL gathers a message that arrives in pieces; an early end or timeout leaves fewer
    // bytes, and an error (-1) becomes an empty string.
    const ssize_t count = recv(descriptor, received.data(), received.size(), MSG_WAITALL);
    received.resize(std::max<ssize_t>(count, 0));
    EXPECT_EQ(received, bytes);
}

void ScriptedPeer::ExpectEnd() const
{
    char byte = 0;
    const ssize_t count = recv(descriptor, &byte, 1, 0);
    // A reset counts as hanging up, since closing a socket with unread data sends one; a timeout
    // sets another errno and fails.
    EXPECT_TRUE(count == 0 || (count < 0 && errno == ECONNRESET)) << "recv gave " << count;
}

void ScriptedPeer::Close()
{
    if (descriptor >= 0)
        close(descriptor);
    descriptor = -1;
}

ReservedPort::ReservedPort() : descriptor(socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in address = Loopback(0);
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    socklen_t length = sizeof address;
    EXPECT_EQ(bind(descriptor, reinterpret_cast<sockaddr *>(&address), length), 0);
    // Set only after bind, so that the system picks a port nobody shares, yet a listener that sets
    // SO_REUSEADDR too can bind it afterwards.
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &kOn, sizeof kOn);
    getsockname(descriptor, reinterpret_cast<sockaddr *>(&address), &length);
    number = ntohs(address.sin_port);
}

ReservedPort::~ReservedPort()
{
    close(descriptor);
}

void WaitUntil(const std::function<bool()> &condition)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point limit = Clock::now() + std::chrono::seconds(kPatienceSeconds);
    while (!condition()) {
        // A failed assertion returns from this function only; the caller carries on.
        ASSERT_TRUE(Clock::now() < limit) << "the awaited state never came";
        std::this_thread::yield();
    }
}

int CountOpenDescriptors()
{
    int count = 0;
    for (int descriptor = 0; descriptor < 1024; ++descriptor)
        count += fcntl(descriptor, F_GETFD) != -1;
    return count;
}
