/*
 * Checks what a series leaves in its storage and what a later handle makes of it. A series has a
 * type tag, then a time and a value entry for each step, and summaries that follow when its last
 * handle goes. Most tests therefore write through a handle with a short life and open a new one to
 * look. `Recorder` serves where single entries matter, real files where handles compete, writes
 * fail or processes end.
 */
#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/DataFile/HVMatlabDataFile.h>
#include <ZEDozeva/Series/0D/HVSeriesArray.h>
#include <ZEDozeva/Series/0D/HVSeriesRealNumber.h>
#include <ZEDozeva/Series/2D/HVSeriesPoint2D.h>
#include <ZEDozeva/Series/3D/HVSeriesPoint3D.h>
#include <ZEDozeva/Series/3D/HVSeriesSurface3D.h>

#include "Helpers/Arrays.h"
#include "Helpers/Files.h"
#include "Helpers/Storages.h"

#include <cmath>
#include <csignal>
#include <cstdlib>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace HVDetail;

namespace {

constexpr const char *kPath = "run.hvbin";

/// Opens the series x, adds ten times each time, and closes it.
void Extend(HVDataStorage &storage, std::initializer_list<double> times)
{
    // The handle ends with the function, so each call acts as a run of its own and saves its
    // summaries. The value follows from the time, which lets tests check a step by its time alone.
    HVSeriesRealNumber series(storage, "x");
    for (const double time : times)
        series.Add(10 * time, time);
}

HVDoubleArray TimesIn(HVDataStorage &storage)
{
    return HVSeriesRealNumber(storage, "x").TimeValues();
}

/// An array of `length` elements, each of them `time`.
HVDoubleArray StepAt(int length, double time)
{
    HVMutableDoubleArray array(length);
    std::fill(array.begin(), array.end(), time);
    return array;
}

/// Adds the steps at 1, 2 and 3, and then one at 4 for which the disk has `room` bytes left.
template <class File>
void RefuseAStepOnAFullDisk(const char *path, int length, std::size_t room)
{
    // Both are optional so that they can be closed by hand further down, before the file is opened
    // again.
    std::optional<File> file(std::in_place, path, HVFile::CreateNew);
    std::optional<HVSeriesArray> series(std::in_place, *file, "x");
    for (const double time : {1, 2, 3})
        series->Add(StepAt(length, time), time);
    // The limit counts from the size with three steps in the file. With a room of 0 not one byte
    // of the fourth fits; with more, a part of it may get in.
    const std::size_t full = BytesOfFile(path).size() + room;
    const Lines refused = ReportsOf([&] {
        const FileSizeLimit limit(full);
        series->Add(StepAt(length, 4), 4);
    });
    ASSERT_EQ(refused.size(), 1U);
    EXPECT_TRUE(refused[0].ends_with("Could not write to the file \"" + std::string(path) + "\"."))
        << refused[0];

    // The reader opens the file while the writer still holds it. Both the handle that failed and
    // the new one must know three steps only.
    File reader(path, HVFile::OpenReadOnly);
    const HVSeriesArray opened(reader, "x");
    for (const HVSeriesArray *handle : {&std::as_const(*series), &opened}) {
        EXPECT_EQ(handle->HowManySaved(), 3);
        EXPECT_EQ(handle->TimeNumber(2), 3);
        // Steps count from 0, so 3 is the refused one: asking for its time gives 0 and one report.
        EXPECT_EQ(ReportsOf([&] { EXPECT_EQ(handle->TimeNumber(3), 0); }).size(), 1U);
        // A time past the last step gives the last step, here the one at 3.
        EXPECT_EQ(handle->Get(4), StepAt(length, 3));
    }
    // Once a write has failed, the handle takes no more saves.
    EXPECT_EQ(ReportsOf([&] { series->Add(StepAt(length, 5), 5); }).size(), 1U);
    EXPECT_EQ(series->HowManySaved(), 3);
    // Closing may report again after the failed write. Collecting the lines here keeps them from
    // failing the test, and their number is left open. The series goes first because it works on
    // the file.
    ReportsOf([&] { series.reset(), file.reset(); });

    // A MATLAB file that ends in part of an entry takes no saves, as its header says.
    if (std::is_same_v<File, HVMatlabDataFile> && room > 0)
        return;
    {
        File again(path, HVFile::OpenExisting);
        HVSeriesArray continued(again, "x");
        // The new step takes the place of the refused one, so the times must read 1, 2, 3, 5, with
        // no trace of 4.
        continued.Add(StepAt(length, 5), 5);
    }
    File continued(path, HVFile::OpenReadOnly);
    const HVSeriesArray whole(continued, "x");
    EXPECT_EQ(whole.TimeValues(), Vector<double>({1, 2, 3, 5}));
    for (const double time : {1, 2, 3, 5})
        EXPECT_EQ(whole.Get(time), StepAt(length, time)) << time;
}

TEST(SavedSeries, HasATagTheStepsAndTheSummariesOfItsLastHandle)
{
    Recorder storage;
    {
        const HVSeriesPoint3D series(storage, "N");
        // Each step is added through a temporary copy of the handle. The copies share one state,
        // so the steps count on from 0 to 2, and no summary is saved while `series` still lives.
        for (const double time : {0.0, 0.5, 1.0})
            HVSeriesPoint3D(series).Add({time, 2, 3}, time);
    }
    EXPECT_EQ(storage.Log(), (Lines{"Seq_N \"Point3D\"", "N_0_time double 1", "N_0 double 3",
                                    "flush", "N_1_time double 1", "N_1 double 3", "flush",
                                    "N_2_time double 1", "N_2 double 3", "flush",
                                    "SeqInfo_N_BBox double 6", "SeqInfo_N_TimeValues double 3"}));

    Extend(storage, {3, 4});
    // Two steps with time entries get no summary of their times, unlike the three steps above. The
    // times must then come from the step entries.
    EXPECT_FALSE(storage.Contains("SeqInfo_x_TimeValues"));
    EXPECT_EQ(TimesIn(storage), Vector<double>({3, 4}));
}

TEST(SavedSeries, KeepsTimesThatHaveNoEntries)
{
    Recorder storage;
    {
        HVSeriesRealNumber series(storage, "x");
        series.SetSaveEachTime(false);
        series.Add(1, 7);
        // Setting the same value again after a step is accepted in silence; only a change is
        // refused.
        series.SetSaveEachTime(false);
        EXPECT_EQ(ReportsOf([&] { series.SetSaveEachTime(true); }),
                  Lines{"HVSeries::SetSaveEachTime: Can't switch in the middle."});
        series.Add(2, 9);
    }
    EXPECT_FALSE(storage.Contains("x_0_time") || storage.Contains("x_1_time"));
    // Without time entries, 7 and 9 can come only from what the handle saved when it went. Guessed
    // times would be 0 and 1.
    EXPECT_EQ(TimesIn(storage), Vector<double>({7, 9}));
}

TEST(SavedSeries, GuessesEveryTimeFromTheFirstThatIsMissing)
{
    // Saves the tag and the values but no times, as the guessing needs.
    const auto withSteps = [](int count) {
        Recorder storage;
        Write(storage, "Seq_x", "Real Number");
        for (int step = 0; step < count; ++step)
            Write(storage, "x_" + std::to_string(step), 1.0);
        return storage;
    };
    Recorder none = withSteps(3);
    EXPECT_EQ(TimesIn(none), Vector<double>({0, 1, 2}));

    Recorder some = withSteps(5);
    Write(some, "x_0_time", 1.0);
    Write(some, "x_1_time", 3.0);
    Write(some, "x_3_time", 50.0);
    // The time of step 2 is the first one missing. From there the last known distance, 3 - 1 = 2,
    // is carried on: 5, 7, 9. The saved 50 of step 3 is passed over, because it lies behind the
    // gap.
    EXPECT_EQ(TimesIn(some), Vector<double>({1, 3, 5, 7, 9}));

    Recorder continued = withSteps(1);
    Extend(continued, {8});
    // The old step keeps its guessed 0 and the new one its real 8, where guessing both would give
    // 0 and 1.
    EXPECT_EQ(TimesIn(continued), Vector<double>({0, 8}));
}

TEST(SavedSeries, SummariesCoverEarlierRunsAndPassOverNaN)
{
    Recorder storage;
    Extend(storage, {1, 2});
    // A later run with the value 15 alone must not shrink the range 10 to 20 of the first run.
    HVSeriesRealNumber(storage, "x").Add(15, 3);
    double time = 0;
    // The times run on through all three: 1, 2, 3, then 4, then 5. The middle run has nothing but
    // NaN, which must leave the earlier range as it is.
    const std::vector<double> runs[] = {{kNaN, 4, kNaN}, {kNaN}, {-1}};
    for (const std::vector<double> &run : runs) {
        HVSeriesRealNumber numbers(storage, "n");
        HVSeriesPoint2D flat(storage, "p2");
        HVSeriesPoint3D solid(storage, "p3");
        for (const double value : run) {
            numbers.Add(value, ++time);
            flat.Add({time, value}, time);
            solid.Add({time, 0, value}, time);
        }
    }
    EXPECT_EQ(ReadAs<HVRegion1D>(storage, "SeqInfo_x_VRange"), HVRegion1D(10, 20));
    EXPECT_EQ(ReadAs<HVRegion1D>(storage, "SeqInfo_n_VRange"), HVRegion1D(-1, 4));
    // A point with a NaN coordinate is left out whole. Only (2, 4) and (5, -1) count, so the box
    // starts at 2 in the first direction although 1 was saved there as well.
    EXPECT_EQ(ReadAs<HVRegion2D>(storage, "SeqInfo_p2_BBox"), HVRegion2D({2, -1}, {5, 4}));
    EXPECT_EQ(ReadAs<HVRegion3D>(storage, "SeqInfo_p3_BBox"), HVRegion3D({2, 0, -1}, {5, 0, 4}));
    // NaN is kept out of the summaries only; the step itself still gives it back.
    EXPECT_TRUE(std::isnan(HVSeriesRealNumber(storage, "n").Get(3)));
}

TEST(SavedSeries, OfAnotherTypeIsLeftAlone)
{
    Recorder storage;
    Extend(storage, {1, 2, 3});
    const Lines before = storage.Log();
    const Lines reports = ReportsOf([&] {
        HVSeriesArray series(storage, "x");
        // The mismatch is reported at opening and leaves an invalid, empty handle. Each of the two
        // calls below then reports once and saves nothing.
        EXPECT_EQ(series.HowManySaved(), 0);
        series.Add(Vector<double>({1}), 4);
        series.SaveTimeValues();
    });
    const std::string invalid = "HVSeriesArray: Series is invalid - name = \"x\".";
    EXPECT_EQ(
        reports,
        (Lines{
            "HVSeriesArray(file,name): The file already contains a variable with the same name but a different type.",
            invalid, invalid}));
    EXPECT_EQ(storage.Log(), before);

    // With this entry the same steps also open as arrays, and the number 20 comes back as an array
    // of one element.
    Write(storage, "SeqInfo_x", "Array");
    EXPECT_EQ(HVSeriesArray(storage, "x").Get(2), Vector<double>({20}));
}

TEST(SavedSeries, OpensInTheOldForm)
{
    Recorder storage;
    Write(storage, "x", "Series");
    Write(storage, "x_type", "Real Number");
    EXPECT_TRUE(TimesIn(storage).IsEmpty());
    // The type is checked in the old form too, so another kind of series is refused with one
    // report.
    EXPECT_EQ(ReportsOf([&] { HVSeriesArray(storage, "x"); }).size(), 1u);

    Write(storage, "x_0_time", 2.0);
    Write(storage, "x_0", 7.0);
    Extend(storage, {3});
    EXPECT_EQ(TimesIn(storage), Vector<double>({2, 3}));
    EXPECT_EQ(HVSeriesRealNumber(storage, "x").Get(2), 7);
    // Continuing a series keeps its form: no tag of the new form may appear beside the old one.
    EXPECT_FALSE(storage.Contains("Seq_x"));
}

TEST(SavedSeries, APlainVariableOpensAsOneValue)
{
    const HVSurface3D surface(Vector<int>({0, 1, 2}), Counting<float>(3, 3));
    Recorder storage;
    Write(storage, "Var", surface);
    // The tag is there but no `Var_0`, so the value must be found under the plain name.
    Write(storage, "Seq_Var", "Surface3D");
    const Lines before = storage.Log();
    {
        HVSeriesSurface3D series(storage, "Var");
        EXPECT_EQ(series.TimeValues(), Vector<double>({0}));
        // The single value stands at time 0 and answers for any later time.
        EXPECT_EQ(series.Get(12), surface);
        EXPECT_EQ(ReportsOf([&] { series.Add(surface, 1); }),
                  Lines{"HVSeriesSurface3D: Can not add a time value to the variable \"Var\"."});
    }
    EXPECT_EQ(storage.Log(), before);

    // This call may save something, as the log is no longer compared, but the variable must still
    // open as one value.
    HVSeriesSurface3D(storage, "Var").SaveTimeValues();
    EXPECT_EQ(HVSeriesSurface3D(storage, "Var").Get(0), surface);
}

TEST(SavedSeries, OpensReadOnlyInAnotherFile)
{
    const ScratchFolder folder;
    {
        HVDataFile file(kPath, HVFile::CreateNew);
        Extend(file, {1, 2, 3});
    }
    const std::string bytes = BytesOfFile(kPath);
    Recorder input;
    // `in_file` names the file and `in` the series inside it, so reading "in" opens a second
    // storage.
    Write(input, "in_file", kPath);
    Write(input, "in", "x");

    auto series = ReadAs<HVSeriesRealNumber>(input, "in");
    EXPECT_EQ(series.Get(2), 20);
    EXPECT_FALSE(ReportsOf([&] { ReadAs<HVSeriesRealNumber>(input, "in").Add(0, 4); }).empty());

    const std::string missing =
        "HVSeriesReal Number(file,name): The file doesn't contain a series with the name \"y\"";
    Write(input, "in", "y");
    // A failed read replaces what `series` held before, so it is empty afterwards and doesn't keep
    // the old steps.
    EXPECT_EQ(ReportsOf([&] { Read(input, "in", series); }), Lines{missing});
    EXPECT_EQ(series.HowManySaved(), 0);
    EXPECT_EQ(BytesOfFile(kPath), bytes);

    Write(input, "in_file", "nowhere.hvbin");
    // Only the last line is compared, since the missing file may be reported before the missing
    // series.
    EXPECT_EQ(ReportsOf([&] { Read(input, "in", series); }).back(), missing);

    // A named pipe without a writer would hold the opening up for good.
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    Write(input, "in_file", "pipe");
    EXPECT_EQ(ReportsOf([&] { Read(input, "in", series); }),
              (Lines{"HVFile(name,type): The file \"pipe\" is not a regular file.", missing}));
}

// A viewer may open the file while the last handle of the series saves its summaries.
TEST(SavedSeries, OpensWhileItsSummariesAreOnTheirWayToAMatlabFile)
{
    const ScratchFolder folder;
    std::string steps;
    {
        HVMatlabDataFile file("run.mat", HVFile::CreateNew);
        Extend(file, {1, 2, 3});
        // Each step is flushed but the summaries are not. At this point the file ends after the
        // third step, and closing it brings the rest. The assertion below makes sure that there is
        // such a rest to cut.
        steps = BytesOfFile("run.mat");
    }
    const std::string whole = BytesOfFile("run.mat");
    ASSERT_GT(whole.size(), steps.size());

    // Cuts the file at every byte of the summaries, from none of them to all. At each length the
    // steps must be found without a report.
    for (std::size_t length = steps.size(); length <= whole.size(); ++length) {
        SCOPED_TRACE(length);
        MakeFile("run.mat", whole.substr(0, length));
        HVMatlabDataFile file("run.mat", HVFile::OpenReadOnly);
        const HVSeriesRealNumber series(file, "x");
        EXPECT_EQ(series.TimeValues(), Vector<double>({1, 2, 3}));
        EXPECT_EQ(series.Get(3), 30);
    }
}

// A file that refuses saves reports once for each step, and the series takes the steps up once
// the file takes saves again.
TEST(SavedSeries, AStepThatTheFileRefusesLeavesTheSeriesAsItWas)
{
    const ScratchFolder folder;
    const Lines held{"HVDataFile::Save: Another handle is writing to the file \"run.hvbin\"."};
    std::optional<HVDataFile> other(std::in_place, kPath, HVFile::CreateNew);
    HVDataFile file(kPath, HVFile::OpenExisting);
    std::optional<HVSeriesRealNumber> series;
    // Opening a new series already saves its tag, so it is the first save to be refused.
    EXPECT_EQ(ReportsOf([&] { series.emplace(file, "x"); }), held);
    // A step consists of several entries and a flush, yet it must give one report only.
    for (const double time : {1, 2, 3})
        EXPECT_EQ(ReportsOf([&] { series->Add(10 * time, time); }), held);
    EXPECT_EQ(series->HowManySaved(), 0);

    other.reset();
    // The tag was refused earlier, so it has to reach the file along with these steps, or the
    // reader below would find no series.
    series->Add(40, 4);
    series->Add(50, 5);
    // The series must go before its file, so that its summaries are still written.
    series.reset();
    file = {};
    const std::string bytes = BytesOfFile(kPath);
    {
        HVDataFile reader(kPath, HVFile::OpenReadOnly);
        HVSeriesRealNumber saved(reader, "x");
        EXPECT_EQ(saved.TimeValues(), Vector<double>({4, 5}));
        EXPECT_EQ(ReportsOf([&] { saved.Add(60, 6); }),
                  Lines{"HVDataFile::Save: File is read only."});
        EXPECT_EQ(saved.HowManySaved(), 2);
        // The refused 60 isn't kept in memory either: time 6 gives the step at 5.
        EXPECT_EQ(saved.Get(6), 50);
    }
    EXPECT_EQ(BytesOfFile(kPath), bytes);
}

// A step that fits into the stream's buffer fails at its flush, a larger one at its save. Either
// way neither the handle nor a new one counts it.
TEST(SavedSeries, AStepThatTheDiskRefusesIsNotCounted)
{
    const ScratchFolder folder;
    // One value takes 8 bytes and 5000 take 40,000, which gives the two ways to fail. The rooms
    // end the file at different places, and even 60 bytes must be too few for the smaller step, as
    // a report is expected each time.
    for (const int length : {1, 5000}) {
        for (const std::size_t room : {0, 1, 20, 60}) {
            SCOPED_TRACE(std::to_string(length) + " values, room for " + std::to_string(room));
            RefuseAStepOnAFullDisk<HVDataFile>(kPath, length, room);
            RefuseAStepOnAFullDisk<HVMatlabDataFile>("run.mat", length, room);
        }
    }
}

// The child inherits a handle that has taken saves, and that it may not write.
TEST(SavedSeries, AStepInAForkedChildIsRefusedOnce)
{
    const ScratchFolder folder;
    HVDataFile file(kPath, HVFile::CreateNew);
    HVSeriesRealNumber series(file, "x");
    series.Add(10, 1);
    const pid_t child = fork();
    if (child == 0) {
        const Lines refused{"HVDataFile::Save: The handle on the file \"run.hvbin\" was opened by "
                            "the parent process."};
        const bool once = ReportsOf([&] { series.Add(20, 2); }) == refused;
        // `_Exit` runs no destructors or exit handlers, so the child neither saves summaries
        // through the inherited handle nor goes on with the tests. Its exit code carries the
        // result to the parent.
        std::_Exit(once && series.HowManySaved() == 1 ? 0 : 1);
    }
    // If `waitpid` fails, the -1 stays and the test fails.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
    series.Add(30, 3);
    // The parent's handle works on as before, and the child's step at 2 has left nothing.
    EXPECT_EQ(series.TimeValues(), Vector<double>({1, 3}));
}

TEST(SavedSeries, SurvivesAKilledWriterAndIsContinued)
{
    const ScratchFolder folder;
    const auto killedAfter = [](double first, double second) {
        HVDataFile file(kPath, HVFile::OpenExisting);
        HVSeriesRealNumber series(file, "x");
        series.Add(10 * first, first);
        series.Add(10 * second, second);
        // The signal ends the process before any destructor runs. What survives is what each `Add`
        // brought to the file, without the summaries of this run.
        std::raise(SIGKILL);
    };
    {
        HVDataFile file(kPath, HVFile::CreateNew);
        Extend(file, {1, 2, 3});
    }
    // The statement runs in a child process, so only that is killed. The second child then
    // continues a file whose last writer never closed it.
    EXPECT_EXIT(killedAfter(5, 8), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EXIT(killedAfter(13, 21), testing::KilledBySignal(SIGKILL), "");

    HVDataFile file(kPath, HVFile::OpenReadOnly);
    const HVSeriesRealNumber series(file, "x");
    // The steps of the killed runs have no summary, so their times must come from their own
    // entries.
    EXPECT_EQ(series.TimeValues(), Vector<double>({1, 2, 3, 5, 8, 13, 21}));
    for (const double time : series.TimeValues())
        EXPECT_EQ(series.Get(time), 10 * time);
}

// A program may end with exit() while it holds its file. The registry then lets go of the last
// handle of a series, whose summaries must still reach the file.
TEST(SavedSeries, ARegisteredSeriesIsSummarizedWhenTheProgramCallsExit)
{
    const ScratchFolder folder;
    const auto exitsHoldingTheFile = [] {
        HVDataFile file(kPath, HVFile::CreateNew);
        {
            HVSeriesRealNumber series(file, "x");
            for (const double time : {1, 2, 3})
                series.Add(10 * time, time);
            // The registry now holds the series beyond the block, so the summaries aren't saved
            // when the local handle goes.
            series.Register();
        }
        // `exit` destroys static objects but not the locals, so `file` is not closed by its own
        // destructor here.
        std::exit(0);
    };
    EXPECT_EXIT(exitsHoldingTheFile(), testing::ExitedWithCode(0), "");

    const HVDataFile file(kPath, HVFile::OpenReadOnly);
    // Reads the entries directly, because a series could work out its times from the steps and so
    // hide a missing summary.
    EXPECT_EQ(file.ReadDoubleArray("SeqInfo_x_VRange"), Vector<double>({10, 30}));
    EXPECT_EQ(file.ReadDoubleArray("SeqInfo_x_TimeValues"), Vector<double>({1, 2, 3}));
}

TEST(SavedSeries, StepsBeyondAGapDoNotFollowThoseThatFillIt)
{
    const ScratchFolder folder;
    {
        HVDataFile damaged(kPath, HVFile::CreateNew);
        Write(damaged, "Seq_x", "Real Number");
        // Step 2 is missing, so the series counts as ending after step 1.
        for (const int step : {0, 1, 3, 4}) {
            const std::string name = "x_" + std::to_string(step);
            damaged.Save(step, name + "_time");
            damaged.Save(10.0 * step, name);
        }
    }
    {
        HVDataFile file(kPath, HVFile::OpenExisting);
        // The new steps take the numbers 2 and 3. That closes the gap, and the old step 4 now
        // stands right behind them.
        Extend(file, {1000, 2000});
    }
    HVDataFile file(kPath, HVFile::OpenReadOnly);
    const HVSeriesRealNumber series(file, "x");
    // Time 4 must not follow 2000, although an entry for it was saved under the next number.
    EXPECT_EQ(series.TimeValues(), Vector<double>({0, 1, 1000, 2000}));
    for (const double time : series.TimeValues())
        EXPECT_EQ(series.Get(time), 10 * time);
}

} // namespace
