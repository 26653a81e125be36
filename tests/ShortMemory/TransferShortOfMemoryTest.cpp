// Transfers of many entries between two processes, one of which runs out of memory at every amount
// of headroom: that one may not end, and if the transfer fails there, it reports once and its
// container is as it was.

#include <ZEDozeva/DataFile/HVDataContainer.h>
#include <ZEDozeva/Support/HVError.h>

#include "Helpers/Files.h"
#include "Helpers/Memory.h"
#include "Helpers/Storages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kEntries = 20000;
constexpr std::size_t kKilobyte = 1024;
constexpr std::size_t kHeadrooms[] = {64 * kKilobyte, 1024 * kKilobyte, 16384 * kKilobyte};
constexpr std::size_t kSpares[] = {0, 16 * kKilobyte, 256 * kKilobyte};
constexpr const char *kSocket = "transfer.socket";

/// The bytes of a reply.
enum Reply : std::size_t { kSucceeded, kAsItWas, kWhole, kReports, kReplyBytes };

/// Connects `container` to a peer in a process of its own, whose memory is not limited and whose
/// reports are not counted, and which ends once it has taken its turn.
void ConnectToPeer(HVDataContainer &container, const std::function<void(HVDataContainer &)> &turn)
{
    std::remove(kSocket);
    container.RegisterSocket(kSocket);
    std::fflush(nullptr);
    if (fork() == 0) {
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        HVDataContainer peer;
        if (peer.ConnectToServerSocket(kSocket))
            turn(peer);
        _exit(0);
    }
    container.WaitForClient();
}

/// Takes the step, and fills the reply once the limit is lifted again.
ShortRunStep Replying(const std::function<bool()> &step,
                      const std::function<std::pair<bool, bool>()> &asItWasAndWhole)
{
    return [=](std::string &reply) {
        const std::size_t before = HVErrorList().size();
        reply[kSucceeded] = step();
        const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
        if (setrlimit(RLIMIT_AS, &unlimited) != 0)
            return;
        const auto [asItWas, whole] = asItWasAndWhole();
        reply[kAsItWas] = asItWas;
        reply[kWhole] = whole;
        reply[kReports] =
            static_cast<char>(std::min<std::size_t>(HVErrorList().size() - before, 9));
    };
}

ShortRunStep ShortSender()
{
    HVDataContainer sender;
    SaveSmallEntries(sender, kEntries);
    ConnectToPeer(sender, [](HVDataContainer &receiver) { receiver.ReadFromSocket(); });
    return Replying([=]() mutable { return sender.WriteIntoSocket(); },
                    [=] {
                        // A sender that failed has given its client up.
                        const bool holdsAll = sender.AllVariableNames().Length() == kEntries;
                        return std::pair(holdsAll && !sender.ClientConnected(), holdsAll);
                    });
}

ShortRunStep ShortReceiver()
{
    HVDataContainer receiver;
    receiver.Save("before", "kept");
    ConnectToPeer(receiver, [](HVDataContainer &sender) {
        SaveSmallEntries(sender, kEntries);
        sender.WriteIntoSocket();
    });
    return Replying([=]() mutable { return receiver.ReadFromSocket(); },
                    [=] {
                        const int held = receiver.AllVariableNames().Length();
                        const bool kept = receiver.ReadString("kept") == "before";
                        return std::pair(kept && held == 1, kept && held == kEntries + 1);
                    });
}

void ExpectEachRunEndsWellShortOfMemory(const char *what, const std::function<ShortRunStep()> &end)
{
    int failed = 0;
    for (const std::size_t headroom : kHeadrooms)
        for (const std::size_t spare : kSpares) {
            const ShortRun run = RunShortOfMemory(end, headroom, spare, kReplyBytes);
            const std::string where = std::string(what) + ", " + std::to_string(headroom) +
                                      " bytes of headroom, " + std::to_string(spare) + " spare";
            if (!run.fault.empty()) {
                ADD_FAILURE() << where << ": " << run.fault;
                continue;
            }
            const int reports = run.reply[kReports];
            EXPECT_EQ(run.errorLines, reports) << where;
            if (run.reply[kSucceeded]) {
                EXPECT_EQ(reports, 0) << where;
                EXPECT_TRUE(run.reply[kWhole]) << where;
            } else {
                ++failed;
                EXPECT_EQ(reports, 1) << where;
                EXPECT_TRUE(run.reply[kAsItWas]) << where;
            }
        }
    EXPECT_GT(failed, 0) << what << ": memory never ran short";
}

TEST(TransferShortOfMemory, EitherEndReportsOnceAndKeepsItsContainerAsItWas)
{
    if (!CanLimitAddressSpace())
        GTEST_SKIP() << "the address space cannot be limited here";
    const ScratchFolder folder;
    ExpectEachRunEndsWellShortOfMemory("sender", ShortSender);
    ExpectEachRunEndsWellShortOfMemory("receiver", ShortReceiver);
}

// A report of a container without a client takes no memory but its line in the list, which
// the list has kept room for.
TEST(TransferShortOfMemory, AContainerWithoutAClientReportsWithNoMemoryLeft)
{
    if (!CanLimitAddressSpace())
        GTEST_SKIP() << "the address space cannot be limited here";
    const ShortRun run = RunShortOfMemory(
        [] {
            return [container = HVDataContainer()](std::string &reply) mutable {
                reply[0] = container.SocketNumber() == -1 && !container.ReadFromSocket();
                container.TerminateCommunication();
            };
        },
        64 * kKilobyte, 0, 1);
    EXPECT_EQ(run.fault, "");
    EXPECT_EQ(run.reply, std::string(1, '\1'));
    EXPECT_EQ(run.errorLines, 3);
}

// A client waits to be taken when memory has run out: the wait either takes it, or reports once
// and ends.
TEST(TransferShortOfMemory, AWaitForAClientTakesItOrReportsOnce)
{
    if (!CanLimitAddressSpace())
        GTEST_SKIP() << "the address space cannot be limited here";
    const ScratchFolder folder;
    int refused = 0;
    for (const std::size_t spare : {std::size_t{0}, kKilobyte, 16 * kKilobyte, 256 * kKilobyte}) {
        const ShortRun run = RunShortOfMemory(
            [] {
                HVDataContainer server;
                HVDataContainer client;
                std::remove(kSocket);
                server.RegisterSocket(kSocket);
                client.ConnectToServerSocket(kSocket);
                return [server, client](std::string &reply) mutable {
                    reply[0] = server.WaitForClient() ? 'y' : 'n';
                };
            },
            64 * kKilobyte, spare, 1);
        EXPECT_EQ(run.fault, "") << spare << " spare";
        const bool isRefused = run.reply == "n";
        refused += isRefused;
        EXPECT_EQ(run.errorLines, isRefused ? 1 : 0) << spare << " spare";
    }
    EXPECT_GT(refused, 0);
}

} // namespace
