/*
 * Checks how reports reach the error list and the error stream: from one thread, from several,
 * from a forked child and while the process exits. It also checks that the list is saved as
 * characters and offsets that fit together. The tests make their reports inside ReportsOf, which
 * gives back the lines for comparison, and mostly inside PrintedBy, which gives back the printed
 * text.
 */
#include <ZEDozeva/Support/HVSaveError.h>

#include "Helpers/Storages.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(Error, AReportGoesToTheListAndTheErrorStream)
{
    std::string printed;
    const Lines reports = ReportsOf([&] {
        printed = PrintedBy([] {
            HVErrorMessage("here", "what");
            HVWarningMessage("", "");
            HVErrorMessage("whole line");
        });
        // The indices come first and then as many lengths, and a range ends at the length minus
        // one. Here -1 and 2 meet two lengths of 0, which gives the empty ranges [0,-1]; below, 1,
        // 4 and 0 meet 2, 3 and 5.
        HVErrorOutOfRange("A", -1, 2, 0, 0);
        HVErrorOutOfRange("A", 1, 4, 0, 2, 3, 5);
    });
    EXPECT_EQ(printed, "here: what\n: \nwhole line\n");
    EXPECT_EQ(reports, (Lines{"here: what", ": ", "whole line",
                              "A(-1,2) is not valid, needs to lie in [0,-1]x[0,-1].",
                              "A(1,4,0) is not valid, needs to lie in [0,1]x[0,2]x[0,4]."}));
    EXPECT_EQ(HVErrorList().back(), reports.back());
}

TEST(Error, ReportsOfOtherThreadsJoinTheListInTheOrderMade)
{
    // The thread is a temporary, so it is joined at the end of the statement. That fixes the order
    // of the three reports without further synchronisation.
    const auto elsewhere = [](const char *line) { std::jthread([=] { HVErrorMessage(line); }); };
    const Lines lines{"first", "second", "third"};
    const Lines reports = ReportsOf([&] {
        PrintedBy([&] {
            elsewhere("first");
            HVErrorMessage("second");
            elsewhere("third");
        });
        EXPECT_EQ(Lines(HVErrorList().end() - 3, HVErrorList().end()), lines);
    });
    EXPECT_EQ(reports, lines);
}

// As in a host that runs its computation on a thread other than the one that started the library.
TEST(Error, TheListIsTheOneOfTheThreadThatAskedForItLast)
{
    const Lines reports = ReportsOf([] {
        PrintedBy([] {
            std::atomic<bool> asked = false;
            std::atomic<bool> reported = false;
            const std::jthread caller([&] {
                // Asking for the list makes it this thread's, so the thread may go on reading it
                // without a lock while others report.
                const std::vector<std::string> &list = HVErrorList();
                HVErrorMessage("caller");
                EXPECT_EQ(list.back(), "caller");
                asked = true;
                std::ptrdiff_t seen = 0;
                // Reports from the outer thread must not touch the list while this loop walks it.
                // The count runs at least once, even if they have all been made by then.
                do
                    seen = std::ranges::count(list, "elsewhere");
                while (!reported);
                EXPECT_EQ(seen, 0);
            });
            while (!asked)
                std::this_thread::yield();
            for (int i = 0; i < 100; ++i)
                HVErrorMessage("elsewhere");
            reported = true;
        });
        // Asking here hands the list over, and the 100 reports that had been waiting appear in it.
        // The caller thread has been joined by now, so nobody else reads it.
        const std::vector<std::string> &list = HVErrorList();
        EXPECT_EQ(std::ranges::count(list, "elsewhere"), 100);
        PrintedBy([] { HVErrorMessage("main"); });
        EXPECT_EQ(list.back(), "main");
    });
    // One report of the caller, 100 from elsewhere and one from main.
    EXPECT_EQ(reports.size(), 102U);
}

/// Whether the child ends with status 0 within a few seconds; one that hangs is killed. `ends` is
/// the end for reading of a pipe whose other end the child alone holds, so that its end closes it.
bool EndsWell(pid_t child, int ends)
{
    // Nothing is written to the pipe: poll returns 1 because the last end for writing closes when
    // the child ends. After ten seconds it returns 0 instead.
    pollfd ending{ends, POLLIN, 0};
    int ready = 0;
    do
        ready = poll(&ending, 1, 10'000);
    while (ready < 0 && errno == EINTR);
    close(ends);
    if (ready != 1)
        kill(child, SIGKILL);
    // The child is reaped in either case. One that hangs has been killed before, as this wait has
    // no time limit of its own.
    int status = -1;
    waitpid(child, &status, 0);
    return ready == 1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A fork copies the lock of a report that another thread is making; the child has to own it.
TEST(Error, AChildForkedWhileAnotherThreadReportsCanReport)
{
    ReportsOf([] {
        PrintedBy([] {
            std::atomic<bool> reporting = false;
            std::atomic<bool> done = false;
            std::atomic<int> reported = 0;
            std::jthread reporter([&] {
                while (!done)
                    if (reporting) {
                        HVErrorMessage("elsewhere");
                        ++reported;
                    }
            });
            int ended = 0;
            // The count of children that ended well keeps up with the round only while none has
            // failed, so the loop stops at the first failure.
            for (int round = 0; round < 100 && ended == round; ++round) {
                // The list stays short, so that a fork stays quick.
                const int before = reported;
                reporting = true;
                // Waiting for ten new reports makes sure the other thread is busy reporting when
                // the fork comes.
                while (reported < before + 10)
                    std::this_thread::yield();
                int ends[2];
                if (pipe2(ends, O_CLOEXEC) != 0)
                    break;
                const pid_t child = fork();
                if (child == 0) {
                    HVErrorMessage("child");
                    // The child has no reporter thread, so it must not return and join it. With
                    // _exit it leaves at once, without destructors or exit handlers.
                    _exit(HVDetail::CopyOfErrorList().back() == "child" ? 0 : 1);
                }
                reporting = false;
                // The parent's copy has to go, or the pipe would stay open after the child's end
                // and poll would run into its timeout.
                close(ends[1]);
                ended += child > 0 && EndsWell(child, ends[0]);
            }
            done = true;
            EXPECT_EQ(ended, 100);
        });
    });
}

// EXPECT_EXIT runs the statement in a child process, so neither the exit nor the registered
// handler reaches the other tests.
TEST(ErrorDeathTest, ReportsAreTakenWhileTheProcessExits)
{
    const auto reportAtExit = [] {
        // Registered before the list is first used, so it runs behind the list's place in line.
        std::atexit([] { HVErrorMessage("late", HVErrorList().back()); });
        HVErrorMessage("a line too long to be stored inside its string");
        std::exit(0);
    };
    EXPECT_EXIT(reportAtExit(), testing::ExitedWithCode(0), "late: a line too long");
}

TEST(SaveError, SavesAConsistentListWhileAnotherThreadReports)
{
    ReportsOf([] {
        PrintedBy([] {
            const std::jthread reporter([] {
                for (int i = 0; i < 500; ++i)
                    HVErrorMessage(std::string(i % 7, 'x'));
            });
            for (int round = 0; round < 20; ++round) {
                Recorder storage;
                HVSaveError(storage, "e");
                const HVUCharArray characters = storage.ReadUCharArray("e");
                // A saved line ends with a zero and has one offset. If a report came in between
                // the writing of the two arrays, the counts would differ.
                EXPECT_EQ(std::ranges::count(characters, 0),
                          storage.ReadIntArray("e_offs").Length());
            }
        });
    });

    // The reporter has been joined, so the list stands still and its contents can be compared as
    // well.
    Recorder storage;
    HVSaveError(storage, "e");
    const HVIntArray offsets = storage.ReadIntArray("e_offs");
    const HVCharArray characters = storage.ReadCharArray("e");
    Lines saved;
    // An offset is the start of a line within the joined characters, and the zero behind the line
    // ends the string built from it.
    for (const int offset : offsets)
        saved.emplace_back(characters.Pointer() + offset);
    EXPECT_EQ(saved, HVErrorList());
}

} // namespace
