/*
 * Holds the listening socket of a container and its one client, and lets a TCP client in only
 * after the right password. Listening opens and binds the new socket before the old one is
 * replaced under the mutex, so a failure leaves the old listener in place. The wait for a client
 * works on its own copies of the shared pointers and gives up the mutex while it accepts and while
 * it reads the password. Quitting sets a flag and shuts the sockets down from another thread, so
 * the wait looks at the flag again after both steps.
 */
#include <ZEDozeva/DataFile/HVEndpoint.h>
#include <ZEDozeva/DataFile/HVWire.h>
#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Support/HVPrint.h>

#include <sys/stat.h>
#include <unistd.h>

namespace HVDetail {

namespace {

constexpr int kLongestPassword = 10000;
constexpr int kAccepted = 1;
/// Enough doublings of any delay to pass the longest, yet few enough to count in 64 bits.
constexpr int kLongestRunCounted = 32;

constexpr const char *kRegistering = "HVDataContainer::RegisterSocket";
constexpr const char *kWaiting = "HVDataContainer::WaitForClient";

bool PathFits(const std::string &path, const char *location)
{
    return path.size() <= kLongestSocketPath || Fail(location, "Invalid socket name (too long)");
}

SharedSocket ConnectTo(const SocketAddress &address, const char *location)
{
    Socket socket = Socket::Open(address.Family());
    if (socket.IsOpen() && socket.Connect(address))
        return std::make_shared<Socket>(std::move(socket));
    HVErrorMessage(location, socket.IsOpen() ? "Error connecting." : "Could not create socket.");
    return nullptr;
}

// Resetting the pointer alone would not wake a thread that still reads from its own copy, so the
// connection is shut down first. The members passed here are guarded by the mutex, which the
// caller holds.
void ShutDownAndForget(SharedSocket &socket)
{
    if (socket)
        socket->Shutdown();
    socket = nullptr;
}

/// Takes the same time wherever the two differ.
bool IsPassword(const std::string &answer, const std::string &password)
{
    // Unequal lengths already decide the result, but the loop still runs. Being volatile, the
    // variable has to be read and written in each round, so the loop cannot be cut short.
    volatile int difference = answer.size() != password.size();
    // The number of rounds depends on the answer alone. Past the end of the password its
    // terminating zero is compared: for the answer "abc" and the password "ab", the "c" meets that
    // zero.
    for (std::size_t i = 0; i < answer.size(); ++i)
        difference = difference | (answer[i] ^ password[std::min(i, password.size())]);
    return difference == 0;
}

std::mutex paceMutex;
LoginPace pace; ///< guarded by paceMutex

enum class LoginResult { Admitted, WrongPassword, TimedOut, Left };

LoginResult LogsIn(const Socket &socket, const Endpoint::Login &login, Deadline deadline)
{
    // A failed read or write does not say why it failed, so the clock tells a client that ran out
    // of time from one that hung up.
    const auto gone = [&] {
        return std::chrono::steady_clock::now() < deadline ? LoginResult::Left
                                                           : LoginResult::TimedOut;
    };
    const std::string greeting = WireText(login.greeting);
    if (!socket.Write(std::as_bytes(std::span(greeting)), deadline))
        return gone();
    const ByteSource source = BytesFrom(socket, deadline);
    const std::optional<int> length = ReadWireInteger(source);
    if (!length)
        return gone();
    // The client chooses this number, so it is checked before that many bytes are asked for. A
    // length out of range counts as leaving and does not lengthen the run of wrong passwords.
    if (*length < 0 || *length > kLongestPassword)
        return LoginResult::Left;
    const std::optional<std::string> answer = ReadWireBytes(source, *length);
    if (!answer)
        return gone();
    return IsPassword(*answer, login.password) ? LoginResult::Admitted : LoginResult::WrongPassword;
}

} // namespace

void SetLoginPace(const LoginPace &newPace)
{
    const std::scoped_lock lock(paceMutex);
    pace = newPace;
}

LoginPace CurrentLoginPace()
{
    const std::scoped_lock lock(paceMutex);
    return pace;
}

bool Endpoint::Listen(const std::string &path)
{
    return PathFits(path, kRegistering) &&
           Listen(SocketAddress::Local(path), "Error when binding a socket", path, std::nullopt);
}

bool Endpoint::Listen(std::uint16_t port, const Login &newLogin)
{
    if (port == 0)
        return Fail(kRegistering, "Invalid port number (0)");
    return Listen(SocketAddress::AnyInterface(port), "Error when binding a socket to a port", "",
                  newLogin);
}

bool Endpoint::Listen(const SocketAddress &address, const char *failure, const std::string &path,
                      const std::optional<Login> &newLogin)
{
    Socket socket = Socket::Open(address.Family());
    if (!socket.IsOpen())
        return Fail(kRegistering, "Failed to create socket.");
    if (!socket.Listen(address))
        return Fail(kRegistering, failure);

    // For a TCP port the path is empty, which differs from that of an earlier local socket, so the
    // file of that one is removed. With an unchanged path the file there already belongs to the
    // new socket and has to stay.
    std::error_code ignored;
    std::filesystem::path file = path.empty() ? "" : std::filesystem::absolute(path, ignored);
    const std::scoped_lock lock(mutex);
    if (file != socketPath)
        RemoveSocketFile(kRegistering);
    socketPath = std::move(file);
    socketMaker = getpid();
    listenSocket = std::make_shared<Socket>(std::move(socket));
    login = newLogin ? std::make_shared<const Login>(*newLogin) : nullptr;
    return true;
}

// Memory that runs out while a client is taken ends the wait, which reports that once: the reports
// here take no memory but their lines.
bool Endpoint::WaitForClient()
{
    std::unique_lock lock(mutex);
    // These copies keep the listener open for the whole wait, even if another thread listens anew
    // or quits. Such a change takes effect with the next call.
    const SharedSocket listener = listenSocket;
    const std::shared_ptr<const Login> demanded = login;

    while (!quitRequested) {
        waitingForClient = true;
        // This wait releases the mutex, so the flag may have changed by the time it returns.
        HoldOffGuesses(lock);
        if (quitRequested)
            break;
        lock.unlock();
        Socket accepted = listener ? listener->Accept() : Socket();
        // The limit runs from the moment of acceptance and covers the greeting and the whole
        // answer, so sending byte by byte gains a client no time.
        const Deadline deadline = std::chrono::steady_clock::now() + CurrentLoginPace().timeLimit;
        std::shared_ptr<Socket> socket;
        const bool isHeld =
            TryAllocating([&] { socket = std::make_shared<Socket>(std::move(accepted)); });
        lock.lock();
        waitingForClient = false;
        // Quitting may itself have ended the accept, or have connected to it, so whatever came
        // back is dropped without a report.
        if (quitRequested)
            return false;
        if (!isHeld) {
            ReportLine(kWaiting, kNoMemory);
            return false;
        }
        if (!socket->IsOpen()) {
            if (!demanded)
                ReportLine(kWaiting, "Connection failed.");
            return false;
        }

        // Publishing the socket before the mutex is released lets Quit shut it down while the
        // login is still reading from it.
        applicant = socket;
        lock.unlock();
        LoginResult result = LoginResult::Admitted;
        const bool isAnswered =
            !demanded || TryAllocating([&] { result = LogsIn(*socket, *demanded, deadline); });
        if (!isAnswered)
            ReportLine(kWaiting, kNoMemory);
        else if (result == LoginResult::WrongPassword)
            ReportLine(kWaiting, "Invalid Password");
        else if (result == LoginResult::TimedOut && !QuitRequested())
            ReportLine(kWaiting, "Timed out waiting for the password.");
        lock.lock();
        if (!isAnswered) {
            ShutDownAndForget(applicant);
            return false;
        }
        if (result == LoginResult::WrongPassword)
            wrongPasswordsInARow = std::min(wrongPasswordsInARow + 1, kLongestRunCounted);
        // Quit may have come during the login, so even a right password does not make a client
        // then. Otherwise the loop goes on to the next one.
        if (result != LoginResult::Admitted || quitRequested) {
            ShutDownAndForget(applicant);
            continue;
        }

        wrongPasswordsInARow = 0;
        // The client becomes visible to other threads before it is told so. If that message fails,
        // it is reported, and the call still gives true.
        clientSocket = std::exchange(applicant, nullptr);
        lock.unlock();
        if (demanded && !socket->Write(WireInteger(kAccepted)) && !QuitRequested())
            ReportLine(kWaiting, "Failed at writing to socket");
        return true;
    }
    waitingForClient = false;
    return false;
}

void Endpoint::HoldOffGuesses(std::unique_lock<std::mutex> &lock)
{
    if (wrongPasswordsInARow == 0)
        return;
    const LoginPace now = CurrentLoginPace();
    // With the default pace the delays are 250, 500, 1000, 2000 and then 4000 milliseconds. The
    // count stops at 32, so the shift is at most 31 places.
    const auto delay = std::min(now.firstDelay * (std::int64_t{1} << (wrongPasswordsInARow - 1)),
                                now.longestDelay);
    quitSignal.wait_for(lock, delay, [&] { return quitRequested; });
}

bool Endpoint::Connect(const std::string &path)
{
    const char *location = "HVDataContainer::ConnectToServerSocket";
    if (!PathFits(path, location))
        return false;
    const SharedSocket socket = ConnectTo(SocketAddress::Local(path), location);
    if (!socket)
        return false;
    const std::scoped_lock lock(mutex);
    clientSocket = socket;
    return true;
}

SharedSocket Endpoint::Listener() const
{
    const std::scoped_lock lock(mutex);
    return listenSocket;
}

SharedSocket Endpoint::Client() const
{
    const std::scoped_lock lock(mutex);
    return clientSocket;
}

void Endpoint::DropClient()
{
    const std::scoped_lock lock(mutex);
    ShutDownAndForget(clientSocket);
    clientWasDropped = true;
}

void Endpoint::Quit()
{
    const std::scoped_lock lock(mutex);
    // The flag is set under the mutex before any socket is shut down, so a thread that wakes up
    // finds it set once it gets the mutex.
    quitRequested = true;
    quitSignal.notify_all();
    if (const int result = listenSocket ? listenSocket->Shutdown() : 0; result != 0) {
        // Not every platform can shut a listener down. There it takes a client to end the wait.
        if (waitingForClient)
            ConnectTo(listenSocket->OwnAddress(), "HVDataContainer::ForceQuit");
        PrintLine("error = ", result);
    }
    // Only this reference goes. A thread that is still in its accept holds another, which keeps
    // the descriptor from being reused under it.
    listenSocket = nullptr;
    if (clientSocket)
        clientWasDropped = true;
    ShutDownAndForget(applicant);
    ShutDownAndForget(clientSocket);
    RemoveSocketFile("HVDataContainer::ForceQuit");
}

bool Endpoint::QuitRequested() const
{
    const std::scoped_lock lock(mutex);
    return quitRequested;
}

void Endpoint::RemoveSocketFile(const char *location)
{
    if (!socketPath.empty() && socketMaker == getpid())
        RemoveSocketFileAt(socketPath, location);
    socketPath.clear();
}

// Another program may put a file in the socket's place between the two calls. No call removes a
// name only while it is a socket, so that gap stays.
bool RemoveSocketFileAt(const std::string &path, const char *location)
{
    // Unlike stat, lstat looks at a symbolic link itself, so a link to a socket is not taken for
    // one and is left alone.
    struct stat status {};
    // What cannot be looked at is no socket that could be removed; binding to it fails.
    if (lstat(path.c_str(), &status) != 0)
        return true;
    if (!S_ISSOCK(status.st_mode))
        return Fail(location,
                    "The file " + Quoted(path) + " is not a socket, and is left as it is.");
    unlink(path.c_str());
    return true;
}

} // namespace HVDetail
