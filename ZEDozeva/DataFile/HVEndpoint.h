#pragma once

#include <ZEDozeva/DataFile/HVSocket.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include <sys/types.h>

namespace HVDetail {

/// How a TCP listener paces the clients that log in. A client that has not sent its whole password
/// `timeLimit` after it was accepted is dropped. After a wrong password the listener waits before
/// it accepts the next client: `firstDelay` after the first of a run, twice as long after each
/// wrong password that follows, up to `longestDelay`. A right password ends the run.
struct LoginPace {
    std::chrono::milliseconds timeLimit{3000};
    std::chrono::milliseconds firstDelay{250};
    std::chrono::milliseconds longestDelay{4000};
};

/// For every listener of the process, from its next client on.
void SetLoginPace(const LoginPace &pace);
LoginPace CurrentLoginPace();

/// Removes the socket file at `path`, such as one that an earlier run has left. Anything else there
/// is left as it is, reported at `location`, and gives false. Nothing there gives true.
bool RemoveSocketFileAt(const std::string &path, const char *location);

/// Held for as long as a socket is in use. Another thread may shut the socket down meanwhile, but
/// its descriptor cannot be closed and reused until the last holder is done.
using SharedSocket = std::shared_ptr<const Socket>;

/// The sockets of a container: where it listens, and the one client it has. Any thread may call any
/// member, and no lock is held during a wait. Failures are reported in the container's name.
class Endpoint {
public:
    /// What is said to a TCP client, and what it has to answer.
    struct Login {
        std::string greeting;
        std::string password;
    };

    ~Endpoint() { RemoveSocketFile("~HVDataContainer()"); }

    bool Listen(const std::string &path);
    bool Listen(std::uint16_t port, const Login &login);
    bool WaitForClient();
    bool Connect(const std::string &path);

    /// Null if there is none.
    SharedSocket Listener() const;
    SharedSocket Client() const;
    bool ClientWasDropped() const { return clientWasDropped; }
    bool WaitingForClient() const { return waitingForClient; }

    void DropClient();
    void Quit();
    /// What fails once `Quit` has cut it short is no failure to report.
    bool QuitRequested() const;

private:
    bool Listen(const SocketAddress &address, const char *failure, const std::string &path,
                const std::optional<Login> &newLogin);
    /// Waits, unless `Quit` ends it first, as long as the wrong passwords so far demand.
    void HoldOffGuesses(std::unique_lock<std::mutex> &lock);
    /// Only while it is a socket, since somebody may have put a file of theirs in its place.
    void RemoveSocketFile(const char *location);

    std::atomic<bool> waitingForClient = false;
    std::atomic<bool> clientWasDropped = false;

    mutable std::mutex mutex; ///< guards all below
    SharedSocket listenSocket;
    SharedSocket applicant; ///< accepted, but not yet let in
    SharedSocket clientSocket;
    std::filesystem::path socketPath; ///< absolute, since the working directory may change
    /// The process that made the socket file, which alone removes it: a child that fork has made
    /// leaves its parent's file alone.
    pid_t socketMaker = 0;
    /// Nothing on a local socket. Shared, so that a wait takes it without taking memory.
    std::shared_ptr<const Login> login;
    bool quitRequested = false;
    std::condition_variable quitSignal;
    int wrongPasswordsInARow = 0;
};

} // namespace HVDetail
