#include <ZEDozeva/DataFile/HVCLiveUpdate.h>
#include <ZEDozeva/DataFile/HVLiveUpdate.h>
#include <ZEDozeva/DataFile/HVLiveUpdateStorage.h>

#include "Helpers/Arrays.h"
#include "Helpers/Files.h"
#include "Helpers/Reports.h"
#include "LoginPace.h"
#include "ScriptedPeer.h"

#include <csignal>
#include <thread>

#include <pthread.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string kPath = "socket";
const std::string kUnexpected = "HVLiveUpdateStorage::RunCommunication: Unexpected.";
const std::string kNoticeFailed = "HVLiveUpdateStorage::RunCommunication: Failed (1)";

/// More than the buffers of a socket hold, so that a host which does not read stalls the sender.
constexpr int kManyNumbers = 4 << 20;

/// A host that has connected, logged in if it must, and sent its opening.
class Host : public ScriptedPeer {
public:
    explicit Host(const std::string &path) : ScriptedPeer(path) { Send("Hello!"); }
    explicit Host(std::uint16_t port) : ScriptedPeer(port)
    {
        Send(kWire.Text("secret") + "Hello!");
        Expect(kWire.Text("Welcome") + kWire.Int(1));
    }

    void ExpectAnnouncement(const std::string &name, const std::string &type) const
    {
        Expect("AddVar" + kWire.Int(1) + kWire.Text(name) + kWire.Text(type));
    }

    void Acknowledge(const std::string &name, const std::string &type) const
    {
        ExpectAnnouncement(name, type);
        Send("Thanks");
    }

    /// One whole update: the notice, the host's commands, and exactly these entries.
    void Update(const std::string &commands, const Lines &entries) const
    {
        Expect("NewAvl");
        Send(commands + "SendIt");
        Expect(std::accumulate(entries.begin(), entries.end(), kWire.Start(int(entries.size()))));
    }

    /// Asks for "many" and stops reading when its elements begin.
    void Stall() const
    {
        Expect("NewAvl");
        Send("Add..." + kWire.Text("many") + kWire.Int(0) + "SendIt");
        Expect(kWire.Start(1) + kWire.ArrayHeader("many", 4, kManyNumbers));
    }
};

std::string Command(std::string word, const Lines &names, int end = 0)
{
    for (const std::string &name : names)
        word += kWire.Text(name);
    return word + kWire.Int(end);
}

/// A socket file with nobody listening, as a run that was killed leaves it.
void LeaveSocketFile(const std::string &path)
{
    using namespace HVDetail;
    ASSERT_TRUE(Socket::Open(AF_UNIX).Listen(SocketAddress::Local(path)));
    ASSERT_TRUE(std::filesystem::is_socket(path));
}

HVIntArray ManyNumbers()
{
    HVMutableIntArray many(kManyNumbers);
    std::memset(many.Pointer(), 0, kManyNumbers * sizeof(int));
    return many;
}

/// Publishes from a state of its own, since the shared one can publish only once in a process.
class Live : public testing::Test {
protected:
    void Publish(bool overTcp)
    {
        tcp = overTcp;
        ASSERT_TRUE(tcp ? live.Publish(port.Number(), "Welcome", "secret") : live.Publish(kPath));
    }

    Host Connect() const { return tcp ? Host(port.Number()) : Host(kPath); }

    void WaitForNoHost() const
    {
        WaitUntil([&] { return !live.CurrentlyConnected(); });
    }

    ScratchFolder folder;
    ReservedPort port;
    bool tcp = false;
    HVLiveUpdateStorage live;
    HVDataContainer data = live.DataObject();
};

class LiveOnEitherSocket : public Live, public testing::WithParamInterface<bool> {
    void SetUp() override { Publish(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(, LiveOnEitherSocket, testing::Bool(),
                         [](const auto &kind) { return kind.param ? "Tcp" : "Local"; });

TEST_P(LiveOnEitherSocket, SendsTheSubscribedEntriesThatChanged)
{
    const std::string a = kWire.Number("a", 1);
    const std::string b = kWire.String("b", "text");
    data.Save(1.0, "a");
    data.Save("text", "b");
    live.AddVariable("a", "Real Number");
    live.Synchronize();

    const Host host = Connect();
    host.Acknowledge("a", "Real Number");
    host.Update("", {});
    const auto update = [&](const std::string &commands, const Lines &entries) {
        live.Synchronize();
        host.Update(commands, entries);
    };

    update(Command("Add...", {"b", "a", "missing"}) + Command("x.....", {"Seq_a"}, -1),
           {kWire.String("Seq_a", "Real Number"), a, b});
    EXPECT_TRUE(live.CurrentlyConnected() && live.CurrentlySendingOver("b"));
    data.Save(1.0, "a");
    update(Command("Remove", {"b"}) + Command("Add...", {"b"}), {});
    data.Save("other", "b");
    update("", {kWire.String("b", "other")});
    update(Command("Remove", {"a", "unknown"}), {});
    EXPECT_FALSE(live.CurrentlySendingOver("a"));
    update(Command("Add...", {"a"}), {a});

    live.AddVariable("", "");
    live.Synchronize();
    host.Acknowledge("", "");
    host.Update("", {});

    live.Stop();
    host.ExpectEnd(); // no notice without new data
}

TEST_P(LiveOnEitherSocket, SendsTheValuesOfTheLatestSnapshot)
{
    const auto entry = [](float value) {
        return kWire.ArrayHeader("f", 3, 1) + kWire.Numbers({value});
    };
    HVMutableFloatArray values = Vector<float>({1});
    data.Save(values, "f");
    const Host host = Connect();
    live.Synchronize();
    values(0) = 2;
    host.Update(Command("Add...", {"f"}), {entry(1)});

    for (const float value : {3, 4, 5}) {
        values(0) = value;
        live.Synchronize();
    }
    values(0) = 6;
    host.Update("", {entry(5)});
    live.Stop();
    host.ExpectEnd();
}

TEST_P(LiveOnEitherSocket, AHostThatLeavesBeforeItsFirstUpdateMakesWayForTheNext)
{
    live.AddVariable("a", "Real Number");
    live.Synchronize();
    // Which write is the first to fail depends on the kind of socket, and on its timing.
    ReportsOf([&] {
        const auto knock = [&] { return tcp ? ScriptedPeer(port.Number()) : ScriptedPeer(kPath); };
        knock();
        knock().Send(kWire.Text("secret").substr(0, 5));
        Connect().ExpectAnnouncement("a", "Real Number");

        const Host host = Connect();
        host.Acknowledge("a", "Real Number");
        host.Update("", {});
    });
}

TEST_P(LiveOnEitherSocket, AHostThatLeavesInItsTurnMakesWayForTheNext)
{
    const std::string failed = "HVLiveUpdateStorage::Synchronize: Failed ";
    const std::pair<std::string, Lines> lastWords[] = {
        {"Add", {}},
        {"Add..." + kWire.Text("a") + "12", {failed + "(3)"}},
        {"Add..." + kWire.Int(INT_MAX) + "name", {failed + "(4)"}},
        {Command("Add...", {}) + "Send", {failed + "(5)"}}};
    data.Save(1.0, "a");
    live.Synchronize();
    for (const auto &row : lastWords) {
        Host host = Connect();
        host.Expect("NewAvl");
        host.Send(row.first);
        EXPECT_EQ(ReportsOf([&] { host.Close(), WaitForNoHost(); }), row.second);
    }
    EXPECT_FALSE(live.CurrentlySendingOver("a"));
    Connect().Update("", {kWire.Number("a", 1)});
}

TEST_P(LiveOnEitherSocket, EachNewHostGetsEverythingAtOnceAndLeavesNothingOpen)
{
    constexpr int kReconnections = 200;
    data.Save(1.0, "a");
    live.AddVariable("a", "Real Number");
    live.Synchronize();
    const auto visit = [&](const std::string &commands) {
        const Host host = Connect();
        host.Acknowledge("a", "Real Number");
        host.Update(commands, {kWire.Number("a", 1)});
    };

    visit(Command("Add...", {"a"}));
    const int before = CountOpenDescriptors();
    EXPECT_EQ(ReportsOf([&] {
                  for (int i = 0; i < kReconnections; ++i)
                      visit("");
              }),
              Lines(kReconnections, kUnexpected));
    EXPECT_EQ(CountOpenDescriptors(), before);
}

TEST_P(LiveOnEitherSocket, TheProgramRunsOnWhileTheHostIsSilentOrStalled)
{
    const auto step = [&] {
        data.Save(ManyNumbers(), "many");
        live.Synchronize();
        return live.CurrentlySendingOver("many");
    };
    Host host = Connect();
    live.AddVariable("a", "Real Number");
    step();
    host.ExpectAnnouncement("a", "Real Number");
    live.AddVariable("b", "String");
    EXPECT_FALSE(step());
    host.Send("Thanks");
    host.Stall();
    EXPECT_TRUE(step());

    EXPECT_EQ(ReportsOf([&] { host.Close(), WaitForNoHost(); }),
              (Lines{"HVDataContainer::WriteIntoSocket: Socket failed (8)", kNoticeFailed}));
    const Host next = Connect();
    next.Acknowledge("a", "Real Number");
    next.Acknowledge("b", "String");
    next.Update(Command("Remove", {"many"}), {});
}

TEST_P(LiveOnEitherSocket, ATransferThatTheTeardownCutsIsNoFailure)
{
    data.Save(ManyNumbers(), "many");
    live.Synchronize();
    Host host = Connect();
    host.Stall();
    live.Synchronize();
    EXPECT_EQ(ReportsOf([&] { host.Close(), WaitForNoHost(); }),
              (Lines{"HVDataContainer::WriteIntoSocket: Socket failed (8)", kNoticeFailed}));

    const Host next = Connect();
    next.Stall();
    EXPECT_EQ(ReportsOf([&] { live.Stop(); }), Lines{});
    EXPECT_FALSE(live.CurrentlyConnected());
}

// Over TCP the first write to a host that has gone still succeeds.
TEST_F(Live, AHostThatLeavesBetweenUpdatesIsFoundByTheNext)
{
    live.Synchronize();
    LeaveSocketFile(kPath);
    Publish(false);
    Connect().Update("", {});
    live.AddVariable("a", "String");
    EXPECT_EQ(ReportsOf([&] { live.Synchronize(), WaitForNoHost(); }),
              (Lines{"HVLiveUpdateStorage::SendVariableDefinition: write failed", kNoticeFailed}));

    const Host next = Connect();
    next.Acknowledge("a", "String");
    next.Update("", {});
    EXPECT_EQ(data.ReadString("Seq_a"), "String");
}

// A path typed wrong must cost the user no file. Each refusal leaves the state unpublished, so that
// the next call can try another path.
TEST_F(Live, OnlyASocketFileThatAnEarlierRunLeftIsTakenOver)
{
    namespace fs = std::filesystem;
    MakeFile("precious.txt", "data");
    fs::create_directory("folder");
    fs::create_symlink("precious.txt", "link");
    LeaveSocketFile("left");
    fs::create_symlink("left", "link to a socket");
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    for (const std::string path : {"precious.txt", "folder", "link", "link to a socket", "pipe"}) {
        EXPECT_EQ(ReportsOf([&] { EXPECT_FALSE(live.Publish(path)); }),
                  Lines{"HVLiveUpdateStorage::Publish: The file \"" + path +
                        "\" is not a socket, and is left as it is."});
    }
    EXPECT_EQ(BytesOfFile("precious.txt"), "data");
    EXPECT_TRUE(fs::is_directory("folder"));
    EXPECT_EQ(fs::read_symlink("link"), "precious.txt");
    EXPECT_EQ(fs::read_symlink("link to a socket"), "left");
    EXPECT_TRUE(fs::is_fifo("pipe"));

    LeaveSocketFile(kPath);
    live.Synchronize();
    Publish(false);
    Connect().Update("", {});
}

TEST_F(Live, AWrongPasswordLearnsNothing)
{
    live.Synchronize();
    Publish(true);
    const ScriptedPeer stranger(port.Number());
    stranger.Expect(kWire.Text("Welcome"));
    EXPECT_FALSE(live.CurrentlyConnected());
    EXPECT_EQ(ReportsOf([&] { stranger.Send(kWire.Text("Secret")), stranger.ExpectEnd(); }),
              Lines{"HVDataContainer::WaitForClient: Invalid Password"});
    Connect().Update("", {});
}

TEST_F(Live, TheProgramReadsTheErrorListWhileTheThreadReports)
{
    constexpr int kStrangers = 100;
    const std::string invalid = "HVDataContainer::WaitForClient: Invalid Password";
    const PacedLogins pace(kHastyLogins);
    Publish(true);
    std::atomic<int> refused = 0;
    const Lines reports = ReportsOf([&] {
        const auto start = static_cast<std::ptrdiff_t>(HVErrorList().size());
        const std::jthread strangers([&] {
            for (int i = 0; i < kStrangers; ++i) {
                const ScriptedPeer stranger(port.Number());
                stranger.Send(kWire.Text("Secret"));
                stranger.Expect(kWire.Text("Welcome"));
                stranger.ExpectEnd(); // after the report
                ++refused;
            }
        });
        bool missed = false;
        WaitUntil([&] {
            const int before = refused;
            const std::vector<std::string> &list = HVErrorList();
            const auto seen = std::count(list.begin() + start, list.end(), invalid);
            missed = missed || seen < before;
            return seen == kStrangers;
        });
        EXPECT_FALSE(missed) << "a report made before a read was not in the list";
    });
    EXPECT_EQ(reports, Lines(kStrangers, invalid));
}

TEST_F(Live, TheEndOfAForkedChildLeavesTheParentPublishing)
{
    live.Synchronize();
    Publish(false);
    const Host host = Connect();
    host.Update("", {});

    const pid_t child = fork();
    if (child == 0) {
        alarm(60);
        live.Stop();
        _exit(0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);

    EXPECT_TRUE(std::filesystem::exists(kPath));
    live.Synchronize();
    host.Update("", {});
}

#ifdef __GLIBC__
TEST_F(Live, WithoutAThreadNothingIsPublished)
{
    pthread_attr_t usual, impossible;
    pthread_getattr_default_np(&usual);
    pthread_attr_init(&impossible);
    // The largest stack whose size, with its guard page, a size_t still holds: as large as the
    // whole address space, so that no word size has room for it.
    const std::size_t page = sysconf(_SC_PAGESIZE);
    pthread_attr_setstacksize(&impossible, SIZE_MAX / page * page - page);
    pthread_setattr_default_np(&impossible);
    const Lines reports = ReportsOf([&] { EXPECT_FALSE(live.Publish(kPath)); });
    pthread_setattr_default_np(&usual);

    EXPECT_EQ(reports,
              Lines{"HVLiveUpdateStorage::Publish: Could not start the communication thread."});
    EXPECT_FALSE(std::filesystem::exists(kPath));
    Publish(false);
    live.Synchronize();
    Connect().Update("", {});
}
#endif

/// Runs `program` in a process of its own, which calls `Exit` while its hosts are still connected.
class LiveDeathTest : public testing::Test {
protected:
    void ExpectCleanExit(const char *state, const std::function<void()> &program)
    {
        EXPECT_EXIT((alarm(60), program()), testing::ExitedWithCode(0), "") << state;
        EXPECT_FALSE(std::filesystem::exists(kPath)) << state;
    }

    static void Exit() { std::exit(HasFailure()); }

    ScratchFolder folder;
    ReservedPort port;
};

TEST_F(LiveDeathTest, TheProcessExitsWhateverTheHostDoes)
{
    ExpectCleanExit("no host", [] {
        EXPECT_TRUE(HVLivePublish(kPath));
        Exit();
    });
    ExpectCleanExit("no password yet", [&] {
        HVLivePublish(port.Number(), "Welcome", "secret");
        const ScriptedPeer peer(port.Number());
        peer.Expect(kWire.Text("Welcome"));
        Exit();
    });

    const std::pair<const char *, std::function<void(const Host &)>> hosts[] = {
        {"idle", [](const Host &host) { host.Update("", {}); }},
        {"silent", [](const Host &host) { host.Expect("NewAvl"); }},
        {"not reading", &Host::Stall}};
    for (const auto &row : hosts) {
        ExpectCleanExit(row.first, [&] {
            HVLivePublish(kPath);
            HVLiveDataObject().Save(ManyNumbers(), "many");
            HVLiveSynchronize();
            const Host host(kPath);
            row.second(host);
            Exit();
        });
    }
}

TEST_F(LiveDeathTest, TheFlatEntryPointsPublishOnce)
{
    ExpectCleanExit("flat", [&] {
        std::signal(SIGPIPE, SIG_DFL);
        EXPECT_EQ(ReportsOf([&] {
                      EXPECT_EQ(HVCLivePublishRemote(65536, "Welcome", "secret"), 0);
                      EXPECT_EQ(HVCLivePublishRemote(port.Number(), "Welcome", nullptr), 0);
                      EXPECT_EQ(HVCLivePublishRemote(65536 + port.Number(), "Welcome", "secret"),
                                1);
                      EXPECT_EQ(HVCLivePublishLocal(kPath.c_str()), 0);
                  }),
                  (Lines{"HVDataContainer::RegisterSocket: Invalid port number (0)",
                         "HVCLivePublishRemote: Called with a null pointer.",
                         "HVLiveUpdateStorage::Publish: Calling this function twice."}));
        EXPECT_EQ(std::signal(SIGPIPE, SIG_IGN), SIG_IGN);
        EXPECT_EQ(HVCLiveCurrentlyConnected(), 0);

        HVLiveDataObject().Save(0.5, "time");
        HVCLiveAddVariable("time", "Real Number");
        HVCLiveSynchronize();
        const Host host(port.Number());
        host.Acknowledge("time", "Real Number");
        host.Update(Command("Add...", {"time"}), {kWire.Number("time", 0.5)});
        EXPECT_EQ(HVCLiveCurrentlyConnected(), 1);
        EXPECT_EQ(HVCLiveCurrentlySendingOver("time"), 1);
        EXPECT_EQ(HVCLiveCurrentlySendingOver("other"), 0);
        Exit();
    });
}

} // namespace
