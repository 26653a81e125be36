/*
 * Checks the small building blocks one by one: numbers as text, command line arguments, locks,
 * values shared between threads, counted handles and lists. The arguments outlive the call that
 * sets them, so their test ends by setting an empty list.
 */
#include <ZEDozeva/Support/HVArguments.h>
#include <ZEDozeva/Support/HVList.h>
#include <ZEDozeva/Support/HVLocked.h>
#include <ZEDozeva/Support/HVPointer.h>
#include <ZEDozeva/Support/HVUtilities.h>

#include "Helpers/Reports.h"

#include <gtest/gtest.h>

#include <climits>
#include <thread>

namespace {

TEST(NumberToText, IsPlainAndShort)
{
    EXPECT_EQ(HVInt2String(INT_MIN), "-2147483648");
    EXPECT_EQ(HVFloat2StringShort(1.0 / 3), "0.333333");
    EXPECT_EQ(HVFloat2StringShort(2.5e6), "2.5e+06");
    EXPECT_EQ(HVFloat2StringShort(-2.2250738585072014e-308), "-2.22507e-308");
}

TEST(Arguments, FlagsTakeTheEntryBehindTheirFirstOccurrence)
{
    // The program's name is not counted, which leaves 12 of the 13 entries, with indices 0 to 11.
    const char *argv[] = {"program", "-n",   " 12abc", "-name", "-v",          "file", "-n",
                          "3",       "-neg", "-5",     "-big",  "99999999999", "-last"};
    HVSetArguments(std::ssize(argv), argv);

    EXPECT_EQ(HVHowManyArguments(), 12);
    EXPECT_EQ(HVGetArgumentNumber(0), "-n");
    EXPECT_TRUE(HVArgumentIncludesFlag("last"));
    // Flags are asked for without their dash, and an entry without a dash is no flag.
    EXPECT_FALSE(HVArgumentIncludesFlag("-n") || HVArgumentIncludesFlag("file"));
    EXPECT_EQ(HVArgumentFlagEntry("v"), "file");
    // The first -n wins over the later one with 3, and reading stops at the first character that
    // is no digit: " 12abc" gives 12.
    EXPECT_EQ(HVArgumentIntegerEntry("n"), 12);
    EXPECT_EQ(HVArgumentIntegerEntry("big"), INT_MAX);
    // An entry that starts with a dash is taken as the next flag, even -5, so it is no value for
    // the flag before it.
    for (const char *flag : {"name", "neg", "last", "absent"})
        EXPECT_EQ(HVArgumentFlagEntry(flag), "") << flag;
    EXPECT_EQ(ReportsOf([] { EXPECT_EQ(HVGetArgumentNumber(12) + HVGetArgumentNumber(-1), ""); }),
              Lines(2, "HVGetArgumentNumber(number): number out of bounds."));

    HVSetArguments(1, argv);
    EXPECT_EQ(HVHowManyArguments(), 0);
}

TEST(Lock, CountsNothingAndAnyThreadMayFreeIt)
{
    const HVLock lock;
    // Unlocking a free lock twice leaves it just free: one TryLock succeeds and the next fails.
    lock.Unlock();
    lock.Unlock();
    EXPECT_TRUE(lock.TryLock());
    EXPECT_FALSE(lock.TryLock());

    int message = 0;
    const std::jthread other([&] {
        message = 7;
        lock.Unlock();
    });
    // The lock is still held from TryLock above, so this waits for the other thread, whose write
    // to the message is visible once the lock is taken.
    lock.Lock();
    EXPECT_EQ(message, 7);
}

TEST(Locked, CarriesAValueBetweenThreads)
{
    HVLocked<bool> flag;
    flag = false;
    const std::jthread other([&] { flag = true; });
    while (!flag)
        std::this_thread::yield();
}

TEST(Pointer, TheLastHandleDeletesTheObject)
{
    const auto witness = std::make_shared<int>(5);
    HVPointer<std::shared_ptr<int>> reader;
    {
        const HVMutablePointer<std::shared_ptr<int>> writer(new std::shared_ptr<int>);
        reader = writer;
        *writer = witness;
    }
    EXPECT_EQ(**reader, 5);
    // This was the last handle, so the shared pointer it held is deleted and the witness is its
    // only owner again.
    reader = {};
    EXPECT_EQ(witness.use_count(), 1);
}

TEST(List, CopiesShareTheEntriesButNotTheSpare)
{
    HVMutableList<int> list(3);
    const HVList<int> copy = list;
    list(2) = 9;
    EXPECT_EQ(copy(2), 9);

    const Lines reports = ReportsOf([&] {
        // A write out of range is reported and lands in a spare entry, which a read at 7 then
        // returns. A copy has a spare of its own, still 0.
        list(-1) = 5;
        EXPECT_EQ(list(7), 5);
        EXPECT_EQ(HVList<int>(list)(3), 0);
    });
    ASSERT_EQ(reports.size(), 3U);
    EXPECT_EQ(reports[1], "HVList<T>(7) is not valid, needs to be lie in [0,2].");
    EXPECT_EQ(HVList<int>(-3).Pointer(), nullptr);
}

TEST(List, TruncatingClampsAndCopies)
{
    HVMutableList<std::string> list = HVDetail::ListOf(Lines{"a", "b", "c"});
    const HVList<std::string> two = TruncateSize(list, 2);
    // The truncated list has its own entries, unlike a plain copy, so it keeps "b".
    list(1) = "changed";
    EXPECT_EQ(Lines(two.begin(), two.end()), (Lines{"a", "b"}));
    EXPECT_EQ(TruncateSize(list, 9).Length(), 3);
    EXPECT_TRUE(TruncateSize(list, -1).IsEmpty());
}

} // namespace
