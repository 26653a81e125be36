#pragma once

#include <ZEDozeva/DataFile/HVSocket.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

namespace HVDetail {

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

    ~Endpoint() { RemoveSocketFile(); }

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
    void RemoveSocketFile();

    std::atomic<bool> waitingForClient = false;
    std::atomic<bool> clientWasDropped = false;

    mutable std::mutex mutex; ///< guards all below
    SharedSocket listenSocket;
    SharedSocket applicant; ///< accepted, but not yet let in
    SharedSocket clientSocket;
    std::filesystem::path socketPath; ///< absolute, since the working directory may change
    std::optional<Login> login;       ///< nothing on a local socket
    bool quitRequested = false;
};

} // namespace HVDetail
