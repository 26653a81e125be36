/*
 * Drives scalar, string and list series through a recording storage and checks three things: which
 * times a series accepts, which step answers for a time, and what ends up stored. A series is
 * closed by leaving an inner scope before its value range is read back. The registry tests share
 * global state, which the fixture clears for strings. The last test needs a process of its own,
 * because it looks at what happens during exit.
 */
#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/Series/0D/HVSeriesArray.h>
#include <ZEDozeva/Series/0D/HVSeriesNumberList.h>
#include <ZEDozeva/Series/0D/HVSeriesRealNumber.h>
#include <ZEDozeva/Series/0D/HVSeriesString.h>

#include "Helpers/Arrays.h"
#include "Helpers/Files.h"
#include "Helpers/Storages.h"

using namespace HVDetail;

namespace {

// Finiteness is checked before sign, so minus infinity gets the first message. After time 1,
// 1.000002 is too close and 1.000003 is accepted.
TEST(Series, RefusesATimeThatDoesNotClearlyFollowTheLast)
{
    Recorder storage;
    {
        HVSeriesRealNumber series(storage, "x");
        series.Add(5, 1);
        const Lines before = storage.Log();
        const std::pair<double, std::string> refused[] = {
            {kNaN, "Invalid time value.  Needs to be finite."},
            {-kInfinity, "Invalid time value.  Needs to be finite."},
            {-1, "Invalid time value.  Can't be negative."},
            {0, "Invalid time value.  Needs to be strictly increasing."},
            {1, "Invalid time value.  Needs to be strictly increasing."},
            {1.000002, "Time values are too close together."}};
        for (const auto &refusal : refused)
            EXPECT_EQ(ReportsOf([&] { series.Add(100, refusal.first); }),
                      Lines{"HVSeriesReal Number: " + refusal.second});
        // A refused step leaves nothing in the storage. The range of 5 to 6 below shows that the
        // refused 100 did not count either.
        EXPECT_EQ(storage.Log(), before);

        series.Add(6, 1.000003);
        EXPECT_EQ(series.TimeValues(), Vector<double>({1, 1.000003}));
    }
    EXPECT_EQ(ReadAs<HVRegion1D>(storage, "SeqInfo_x_VRange"), HVRegion1D(5, 6));
}

// The least gap grows with the time. At 500'000 a gap of 1 is two millionths, so 500'001 is
// refused; 500'002 is then 2 away from the last accepted time and passes. The same happens with
// 500'003 and 500'004.
TEST(Series, StepsOfOneLengthAreRefusedEveryOtherOneFromAboutTheHalfMillionth)
{
    // Only the last time counts, so the series may start where a long run would be.
    Recorder storage;
    HVSeriesRealNumber series(storage, "x");
    series.Add(0, 499'998);
    const Lines reports = ReportsOf([&] {
        for (int step = 499'999; step <= 500'004; ++step)
            series.Add(step, step);
    });
    EXPECT_EQ(series.TimeValues(), Vector<double>({499'998, 499'999, 500'000, 500'002, 500'004}));
    EXPECT_EQ(reports, Lines(2, "HVSeriesReal Number: Time values are too close together."));
}

TEST(Series, FindsTheStepThatHoldsAtATime)
{
    Recorder storage;
    HVSeriesString series(storage, "x");
    EXPECT_EQ(series.IndexForTime(1), -1);
    EXPECT_EQ(series.Get(1), "");
    for (const double time : {5, 6, 7, 9, 20})
        series.Add("at " + std::to_string(static_cast<int>(time)), time);

    // Times before the first step map to step 0 and times after the last one to step 4. A time
    // just short of a step counts as that step: 5.99999 gives 1, but 5.9999 still gives 0.
    const std::pair<double, int> steps[] = {{0, 0}, {5, 0},  {5.9999, 0}, {5.99999, 1},  {6, 1},
                                            {8, 2}, {19, 3}, {20, 4},     {kInfinity, 4}};
    for (const auto &[time, step] : steps)
        EXPECT_EQ(series.IndexForTime(time), step) << time;
    EXPECT_EQ(series.Get(8), "at 7");
    // Times 7 and 8.5 both fall into step 2, whereas 9 begins step 3.
    EXPECT_FALSE(series.ChangesBetween(7, 8.5));
    EXPECT_TRUE(series.ChangesBetween(8.5, 9));

    EXPECT_EQ(ReportsOf([&] { EXPECT_EQ(series.Get(-1), ""); }),
              Lines{"HVSeries::Get: Time has to be >=0."});
    EXPECT_EQ(series.TimeNumber(4), 20);
    for (const int outside : {-1, 5})
        EXPECT_EQ(ReportsOf([&] { EXPECT_EQ(series.TimeNumber(outside), 0); }).size(), 1u);
}

TEST(Series, APlaceholderTakesNothing)
{
    HVSeriesRealNumber series;
    EXPECT_EQ(ReportsOf([&] { series.Add(1, 0); }),
              Lines{"HVSeriesReal Number: Series is invalid - name = \"\"."});
    EXPECT_EQ(series.Get(0), 0);
    EXPECT_TRUE(series.DataFile().IsReadOnly());
    EXPECT_EQ(series.DataFile().AllVariableNames().Length(), 0);
    EXPECT_EQ(InfoOf(series), "Invalid, no entries.  Type = Real Number\n");
}

// Integers and floats are stored as such, though `Get` returns doubles. NaN and the empty array
// leave the range alone, and 2.75 read as an integer becomes 2.
TEST(Series, ArraysKeepTheirElementType)
{
    Recorder storage;
    {
        HVSeriesNumberList series(storage, "x");
        EXPECT_TRUE(series.GetIntArray(0).IsEmpty());
        series.Add(Vector<int>({1, 7}), 0);
        series.Add(Vector<float>({-0.5, kNaN}), 1);
        series.Add(Vector<double>({2.75}), 2);
        series.Add(HVDoubleArray(), 3);
        EXPECT_EQ(series.Get(0.5), Vector<double>({1, 7}));
        EXPECT_EQ(series.GetIntArray(2), Vector<int>({2}));
    }
    EXPECT_EQ(storage.Log()[2], "x_0 int 2");
    EXPECT_EQ(storage.Log()[5], "x_1 float 2");
    EXPECT_EQ(ReadAs<HVRegion1D>(storage, "SeqInfo_x_VRange"), HVRegion1D(-0.5, 7));
}

class Registry : public testing::Test {
    void TearDown() override { HVGlobalSeriesString.clear(); }
};

TEST_F(Registry, HandsOutHandlesOnTheRegisteredSeries)
{
    Recorder storage;
    const HVSeriesString a(storage, "a");
    const HVSeriesString b(storage, "b");
    a.Register();
    b.Register("B");
    // The temporary is gone after this line, yet its series stays registered and is printed below.
    HVSeriesString(storage, "c").Register();
    EXPECT_EQ(ReportsOf([&] { b.Register("a"); }),
              Lines{"HVSeriesString::Register: Already a series with this name."});
    EXPECT_TRUE(HVSeriesString::HasBeenRegistered("B"));
    EXPECT_FALSE(HVSeriesString::HasBeenRegistered("b"));
    // Each series class has its own names, so "a" is free among the arrays.
    EXPECT_FALSE(HVSeriesArray::HasBeenRegistered("a"));

    HVSeriesString::ByName("a").Add("one", 0);
    HVSeriesString::ByName("a").Add("two", 1);
    HVSeriesString::ByName("B").Add("only", 0);
    EXPECT_EQ(a.Get(1), "two");
    // Entries come in byte order of the registered name, capitals first. "Name" shows the series'
    // own name, hence "B" with b.
    EXPECT_EQ(PrintedBy(HVSeriesString::pregistered),
              "B : Type = String, Name = b, one value.\n"
              "a : Type = String, Name = a, 2 time values.\n"
              "c : Type = String, Name = c, no entries.\n");
}

/// Runs at exit, after the destructors of static objects.
[[gnu::destructor]] void FailIfStillRegistered()
{
    // `_Exit` replaces the exit code 0 that the test expects, so a leftover registration fails it.
    if (HVSeriesRealNumber::HasBeenRegistered("x"))
        std::_Exit(1);
}

TEST_F(Registry, ClosesItsSeriesAtExitAndCanStillBeAsked)
{
    const ScratchFolder folder;
    const auto run = [] {
        {
            HVDataFile file("out.hvbin", HVFile::CreateNew);
            HVSeriesRealNumber(file, "x").Register();
        }
        // The file handle is out of scope here, so the registered series alone must keep the file
        // usable.
        HVSeriesRealNumber::ByName("x").Add(4, 0);
        std::exit(0);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
    const HVDataFile file("out.hvbin", HVFile::OpenReadOnly);
    EXPECT_EQ(ReadAs<HVRegion1D>(file, "SeqInfo_x_VRange"), HVRegion1D(4, 4));
}

} // namespace
