#include <ZEDozeva/DataFile/HVDataContainer.h>

#include "Helpers/Arrays.h"
#include "Helpers/Files.h"
#include "Helpers/Reports.h"
#include "LoginPace.h"
#include "ScriptedPeer.h"

#include <csignal>
#include <future>

#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using std::chrono::milliseconds;
using std::filesystem::exists;
using Clock = std::chrono::steady_clock;

const std::string kInvalidPassword = "HVDataContainer::WaitForClient: Invalid Password";
const std::string kTimedOut = "HVDataContainer::WaitForClient: Timed out waiting for the password.";

/// Larger than any socket buffer.
const int kManyNumbers = 1 << 20;

/// The reports of an applicant that sends a wrong password and is dropped for it.
Lines WrongGuessAt(std::uint16_t port)
{
    return ReportsOf([&] {
        const ScriptedPeer applicant(port);
        applicant.Send(kWire.Text("guess"));
        applicant.Expect(kWire.Text(""));
        applicant.ExpectEnd();
    });
}

class ContainerSocket : public testing::Test {
protected:
    /// Runs a member of `server` on another thread.
    std::future<bool> Start(bool (HVDataContainer::*member)())
    {
        return std::async(std::launch::async, member, server);
    }

    void ConnectBoth()
    {
        EXPECT_TRUE(server.RegisterSocket("socket") && client.ConnectToServerSocket("socket") &&
                    server.WaitForClient());
    }

    ScratchFolder folder;
    HVDataContainer server;
    HVDataContainer client;
};

TEST_F(ContainerSocket, TransfersGoOnThroughSignalsAndLeaveWhatFollowsThem)
{
    struct sigaction interrupting {};
    struct sigaction previous {};
    interrupting.sa_handler = [](int) {};
    sigaction(SIGUSR1, &interrupting, &previous);

    ConnectBoth();
    client.Save(Counting<int>(kManyNumbers), "many");
    std::atomic<int> running = 2;
    std::thread sender([&] {
        EXPECT_TRUE(client.WriteIntoSocket());
        client.TerminateCommunication();
        client.ClientFailed();
        --running;
    });
    std::thread receiver([&] {
        EXPECT_TRUE(server.ReadFromSocket());
        --running;
    });
    WaitUntil([&] {
        pthread_kill(sender.native_handle(), SIGUSR1);
        pthread_kill(receiver.native_handle(), SIGUSR1);
        return running == 0;
    });
    sender.join();
    receiver.join();
    sigaction(SIGUSR1, &previous, nullptr);

    EXPECT_TRUE(server.ReadIntArray("many") == Counting<int>(kManyNumbers));
    char rest[16] = {};
    EXPECT_EQ(server.ReadFromStream(rest, sizeof rest), 9U);
    EXPECT_STREQ(rest, "Terminate");
    EXPECT_FALSE(server.ReadFromSocket());
}

TEST_F(ContainerSocket, ANegativeCountEndsATransferWithoutTakingAnotherByte)
{
    ASSERT_TRUE(server.RegisterSocket("socket"));
    const ScriptedPeer peer("socket");
    ASSERT_TRUE(server.WaitForClient());
    // Each count is negative in both byte orders.
    for (const std::string &start : {kWire.Start(-1), Wire{true}.Start(INT_MIN + 200)}) {
        peer.Send(start + kWire.Start(1) + kWire.String("a", "x"));
        EXPECT_EQ(ReportsOf([&] { EXPECT_TRUE(server.ReadFromSocket()); }),
                  Lines{"HVDataContainer::ReadFromSocket: Invalid size or type in the transfer."});
        EXPECT_EQ(server.AllVariableNames().Length(), 0);
        EXPECT_TRUE(server.ReadFromSocket());
        EXPECT_EQ(server.ReadString("a"), "x");
        server.RemoveAllEntries();
    }
}

TEST_F(ContainerSocket, APeerThatHasGoneIsAFailedWriteAndIsGivenUp)
{
    ConnectBoth();
    EXPECT_GT(server.SocketNumber(), 0);
    client = HVDataContainer();

    const auto previous = std::signal(SIGPIPE, SIG_DFL);
    EXPECT_EQ(ReportsOf([&] { EXPECT_FALSE(server.WriteIntoSocket()); }),
              Lines{"HVDataContainer::WriteIntoSocket: Socket failed (0)"});
    std::signal(SIGPIPE, previous);

    EXPECT_FALSE(server.ClientConnected() || server.WriteIntoSocket());
    const std::string none = "HVDataContainer::SocketNumber: No client connected.";
    EXPECT_EQ(
        ReportsOf([&] {
            char byte = 0;
            EXPECT_EQ(server.SocketNumber(), 0);
            EXPECT_EQ(client.SocketNumber(), -1);
            EXPECT_EQ(server.ReadFromStream(&byte, 1), 0U);
            server.TerminateCommunication();
        }),
        (Lines{
            none, none, none,
            "HVDataContainer::TerminateCommunication: Could not terminate connection properly."}));
}

TEST_F(ContainerSocket, UnusableAddressesAreReported)
{
    const std::string longest(103, 'p');
    const ReservedPort port;
    HVDataContainer holder;
    EXPECT_TRUE(server.RegisterSocket(longest) && client.ConnectToServerSocket(longest));
    EXPECT_TRUE(holder.RegisterSocket(port.Number(), "", ""));

    const std::string registering = "HVDataContainer::RegisterSocket: ";
    const std::string connecting = "HVDataContainer::ConnectToServerSocket: ";
    EXPECT_EQ(
        ReportsOf([&] {
            HVDataContainer other;
            EXPECT_FALSE(other.RegisterSocket(longest + 'p'));
            EXPECT_FALSE(other.RegisterSocket(longest));
            EXPECT_FALSE(other.RegisterSocket(""));
            EXPECT_FALSE(other.RegisterSocket(port.Number(), "", ""));
            EXPECT_FALSE(other.RegisterSocket(0, "", "secret"));
            EXPECT_FALSE(other.ConnectToServerSocket(longest + 'p'));
            EXPECT_FALSE(other.ConnectToServerSocket("nobody"));
            EXPECT_FALSE(other.WaitForClient());
        }),
        (Lines{registering + "Invalid socket name (too long)",
               registering + "Error when binding a socket",
               registering + "Error when binding a socket",
               registering + "Error when binding a socket to a port",
               registering + "Invalid port number (0)",
               connecting + "Invalid socket name (too long)", connecting + "Error connecting.",
               "HVDataContainer::WaitForClient: Connection failed."}));
}

TEST_F(ContainerSocket, TheListenerRemovesItsOwnFileWhereverTheProgramHasMoved)
{
    ConnectBoth();
    client = HVDataContainer();
    EXPECT_TRUE(exists("socket"));
    {
        const ScratchFolder elsewhere;
        MakeFile("socket", "precious");
        server = HVDataContainer();
        EXPECT_TRUE(exists("socket"));
    }
    EXPECT_FALSE(exists("socket"));
}

// Somebody may remove the socket file and put one of theirs at the path.
TEST_F(ContainerSocket, TheListenerLeavesAFileThatHasTakenThePlaceOfItsOwn)
{
    const auto leftAsItIs = [](const std::string &location, const std::string &name) {
        return Lines{location + ": The file \"" + std::filesystem::absolute(name).string() +
                     "\" is not a socket, and is left as it is."};
    };
    ASSERT_TRUE(server.RegisterSocket("first") && client.RegisterSocket("second"));
    for (const std::string name : {"first", "second"}) {
        std::filesystem::remove(name);
        MakeFile(name, "precious");
    }
    EXPECT_EQ(ReportsOf([&] { server.ForceQuit(); }),
              leftAsItIs("HVDataContainer::ForceQuit", "first"));
    EXPECT_EQ(ReportsOf([&] { client = HVDataContainer(); }),
              leftAsItIs("~HVDataContainer()", "second"));
    EXPECT_EQ(BytesOfFile("first"), "precious");
    EXPECT_EQ(BytesOfFile("second"), "precious");
}

// A child that fork has made shares the listener, and may go through its destructor as it ends.
TEST_F(ContainerSocket, AForkedChildLeavesItsParentsSocketFile)
{
    ASSERT_TRUE(server.RegisterSocket("socket"));
    const pid_t child = fork();
    if (child == 0) {
        server = HVDataContainer();
        _exit(0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(std::filesystem::is_socket("socket"));
    EXPECT_TRUE(client.ConnectToServerSocket("socket") && server.WaitForClient());
}

TEST_F(ContainerSocket, OnlyTheExactPasswordEndsTheWait)
{
    const PacedLogins pace(kHastyLogins);
    const ReservedPort port;
    const std::string password(10000, 'p');
    const std::string shorter = password.substr(1);
    ASSERT_TRUE(server.RegisterSocket(port.Number(), "Hello", password));
    std::future<bool> wait = Start(&HVDataContainer::WaitForClient);

    const Lines wrong{kInvalidPassword};
    const std::pair<std::string, Lines> refused[] = {{kWire.Int(10001), {}},
                                                     {kWire.Int(-1), {}},
                                                     {kWire.Text(""), wrong},
                                                     {kWire.Text(shorter), wrong},
                                                     {kWire.Text('q' + shorter), wrong},
                                                     {kWire.Text(shorter + 'q'), wrong}};
    for (const auto &row : refused) {
        const ScriptedPeer peer(port.Number());
        peer.Expect(kWire.Text("Hello"));
        EXPECT_FALSE(server.ClientConnected());
        EXPECT_EQ(ReportsOf([&] { peer.Send(row.first), peer.ExpectEnd(); }), row.second);
    }

    const ScriptedPeer peer(port.Number());
    peer.Send(kWire.Text(password));
    peer.Expect(kWire.Text("Hello") + kWire.Int(1));
    EXPECT_TRUE(wait.get() && server.ClientConnected());
}

TEST_F(ContainerSocket, AnApplicantThatDoesNotLogInInTimeIsDroppedForTheNext)
{
    const PacedLogins pace({.timeLimit = milliseconds(500)});
    const ReservedPort port;
    ASSERT_TRUE(server.RegisterSocket(port.Number(), "Hello", "secret"));
    // The first says nothing, or sends only part of its password.
    for (const std::string &start : {std::string(), kWire.Int(6) + "sec"}) {
        EXPECT_EQ(ReportsOf([&] {
                      std::future<bool> wait = Start(&HVDataContainer::WaitForClient);
                      const ScriptedPeer idle(port.Number());
                      idle.Send(start);
                      const ScriptedPeer host(port.Number());
                      host.Send(kWire.Text("secret"));
                      idle.Expect(kWire.Text("Hello"));
                      idle.ExpectEnd();
                      EXPECT_TRUE(wait.get());
                      host.Expect(kWire.Text("Hello") + kWire.Int(1));
                  }),
                  Lines{kTimedOut});
        server.ClientFailed();
    }
}

TEST_F(ContainerSocket, AfterTheLoginAHostMayTakeItsTime)
{
    const PacedLogins pace({.timeLimit = milliseconds(100)});
    const ReservedPort port;
    ASSERT_TRUE(server.RegisterSocket(port.Number(), "", "secret"));
    const ScriptedPeer host(port.Number());
    host.Send(kWire.Text("secret"));
    ASSERT_TRUE(server.WaitForClient());
    host.Expect(kWire.Text("") + kWire.Int(1));
    std::future<bool> read = Start(&HVDataContainer::ReadFromSocket);
    WaitUntil([&] { return server.CurrentlyReading(); });

    // Another listener drops an applicant that is as slow as the host, once the limit has passed.
    const ReservedPort otherPort;
    ASSERT_TRUE(client.RegisterSocket(otherPort.Number(), "", "secret"));
    std::future<bool> wait =
        std::async(std::launch::async, &HVDataContainer::WaitForClient, client);
    const ScriptedPeer applicant(otherPort.Number());
    EXPECT_EQ(ReportsOf([&] { applicant.Expect(kWire.Text("")), applicant.ExpectEnd(); }),
              Lines{kTimedOut});
    client.ForceQuit();
    EXPECT_FALSE(wait.get());

    host.Send(kWire.Start(1) + kWire.String("a", "x"));
    EXPECT_TRUE(read.get());
    EXPECT_EQ(server.ReadString("a"), "x");
}

TEST_F(ContainerSocket, EachWrongPasswordInARowHoldsTheNextApplicantLonger)
{
    constexpr milliseconds kLongest(20000);
    const PacedLogins pace({.firstDelay = milliseconds(50), .longestDelay = kLongest});
    const milliseconds holds[] = {milliseconds(50), milliseconds(100), milliseconds(200),
                                  milliseconds(400)};
    const ReservedPort port;
    ASSERT_TRUE(server.RegisterSocket(port.Number(), "", "secret"));
    std::future<bool> wait = Start(&HVDataContainer::WaitForClient);

    // Each hold begins after the wrong password has been sent, and ends before the next greeting.
    std::optional<Clock::time_point> lastGuess;
    EXPECT_EQ(ReportsOf([&] {
                  for (std::size_t guess = 0; guess <= std::size(holds); ++guess) {
                      const ScriptedPeer applicant(port.Number());
                      const Clock::time_point sent = Clock::now();
                      const bool right = guess == std::size(holds);
                      applicant.Send(kWire.Text(right ? "secret" : "guess"));
                      applicant.Expect(kWire.Text(""));
                      if (lastGuess) {
                          EXPECT_GE(Clock::now() - *lastGuess, holds[guess - 1]) << guess;
                      }
                      if (guess == 1) {
                          EXPECT_LT(Clock::now() - *lastGuess, kLongest / 2);
                      }
                      lastGuess = sent;
                      if (right)
                          applicant.Expect(kWire.Int(1));
                      else
                          applicant.ExpectEnd();
                  }
              }),
              Lines(std::size(holds), kInvalidPassword));
    EXPECT_TRUE(wait.get());

    // The right password ended the run: had it gone on, this hold would be the longest.
    server.ClientFailed();
    const PacedLogins slower({.firstDelay = milliseconds(1500), .longestDelay = kLongest});
    wait = Start(&HVDataContainer::WaitForClient);
    EXPECT_EQ(WrongGuessAt(port.Number()), Lines{kInvalidPassword});
    const Clock::time_point guessed = Clock::now();
    const ScriptedPeer host(port.Number());
    host.Send(kWire.Text("secret"));
    host.Expect(kWire.Text(""));
    EXPECT_LT(Clock::now() - guessed, kLongest / 2);
    host.Expect(kWire.Int(1));
    EXPECT_TRUE(wait.get());
}

TEST_F(ContainerSocket, ForceQuitEndsTheHoldAfterAWrongPassword)
{
    const PacedLogins pace(
        {.firstDelay = milliseconds(60000), .longestDelay = milliseconds(60000)});
    const ReservedPort port;
    ASSERT_TRUE(server.RegisterSocket(port.Number(), "", "secret"));
    std::future<bool> wait = Start(&HVDataContainer::WaitForClient);
    EXPECT_EQ(WrongGuessAt(port.Number()), Lines{kInvalidPassword});
    WaitUntil([&] { return server.WaitingForClient(); });
    server.ForceQuit();
    EXPECT_FALSE(wait.get());
    EXPECT_FALSE(server.WaitingForClient());
}

TEST_F(ContainerSocket, APortCanBeTakenAgainAtOnce)
{
    const ReservedPort port;
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(server.RegisterSocket(port.Number(), "", ""));
        const ScriptedPeer peer(port.Number());
        peer.Send(kWire.Text(""));
        EXPECT_TRUE(server.WaitForClient());
        peer.Expect(kWire.Text("") + kWire.Int(1));
        server = HVDataContainer();
        peer.ExpectEnd();
    }
}

TEST_F(ContainerSocket, ForceQuitEndsAWaitAndEveryLaterOne)
{
    ASSERT_TRUE(server.RegisterSocket("socket"));
    std::future<bool> wait = Start(&HVDataContainer::WaitForClient);
    WaitUntil([&] { return server.WaitingForClient(); });
    server.ForceQuit();
    EXPECT_FALSE(wait.get());
    EXPECT_FALSE(server.WaitingForClient() || server.WaitForClient() || exists("socket"));
}

TEST_F(ContainerSocket, ForceQuitEndsARead)
{
    ConnectBoth();
    std::future<bool> read = Start(&HVDataContainer::ReadFromSocket);
    WaitUntil([&] { return server.CurrentlyReading(); });
    server.ForceQuit();
    EXPECT_FALSE(read.get());
    EXPECT_FALSE(server.CurrentlyReading() || server.ClientConnected());
}

} // namespace
