// Saves and series steps, each flushed, in children whose memory runs out at every amount of
// headroom, into a data file, a MATLAB file and a container: none of them may end the child, every
// report must reach the error list, and every one that reports nothing must be in the storage.

#include <ZEDozeva/DataFile/HVDataContainer.h>
#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/DataFile/HVMatlabDataFile.h>
#include <ZEDozeva/Series/0D/HVSeriesArray.h>
#include <ZEDozeva/Support/HVSaveError.h>
#include <ZEDozeva/Variables/0D/HVStringList.h>
#include <ZEDozeva/Variables/3D/HVSurface3D.h>

#include "Helpers/Files.h"
#include "Helpers/Memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iostream>
#include <memory>
#include <vector>

#include <sys/resource.h>

namespace {

constexpr int kSteps = 2000;
constexpr std::size_t kKilobyte = 1024;
constexpr std::size_t kHeadrooms[] = {64 * kKilobyte, 1024 * kKilobyte, 16384 * kKilobyte};
constexpr std::size_t kSpares[] = {0, kKilobyte, 16 * kKilobyte, 64 * kKilobyte, 256 * kKilobyte};
constexpr const char *kFile = "short.file";

/// Step i saves this array: three numbers in a column, or on odd steps in three slices, which a
/// MATLAB file saves as two entries.
HVDoubleArray ValueOf(int step)
{
    HVMutableArray<double> value(step % 2 ? 1 : 3, 1, step % 2 ? 3 : 1);
    value(0) = 1.0 * step;
    value(1) = step + 0.5;
    value(2) = -1.0 * step;
    return value;
}

bool Equal(const HVDoubleArray &a, const HVDoubleArray &b)
{
    if (a.m() != b.m() || a.n() != b.n() || a.o() != b.o())
        return false;
    for (int i = 0; i < a.Length(); ++i)
        if (a(i) != b(i))
            return false;
    return true;
}

/// The reply holds a byte for each step, which is 1 if the error list grew, then a byte for each
/// step that a storage in memory sets if it holds the step at the end, and how much the list grew
/// in all.
constexpr std::size_t kReplyBytes = 2 * kSteps + sizeof(std::size_t);
constexpr std::size_t kGrowthOffset = 2 * kSteps;

/// `holds`, if given, is asked for the steps that reported nothing once they are over and the limit
/// is lifted.
template <class Take>
ShortRunStep Steps(Take take, std::function<bool(int)> holds = {})
{
    return [take, holds](std::string &reply) mutable {
        const std::size_t first = HVErrorList().size();
        for (int step = 0; step < kSteps; ++step) {
            const std::size_t before = HVErrorList().size();
            take(step);
            reply[step] = HVErrorList().size() > before ? 1 : 0;
        }
        const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
        if (holds && setrlimit(RLIMIT_AS, &unlimited) == 0)
            for (int step = 0; step < kSteps; ++step)
                reply[kSteps + step] = reply[step] == 0 && holds(step) ? 1 : 0;
        const std::size_t growth = HVErrorList().size() - first;
        std::memcpy(reply.data() + kGrowthOffset, &growth, sizeof growth);
    };
}

std::string NameOf(int step)
{
    return "a" + std::to_string(step);
}

struct Prepared {
    std::vector<std::string> names;
    std::vector<HVDoubleArray> values;
};

Prepared Prepare()
{
    Prepared prepared;
    for (int step = 0; step < kSteps; ++step) {
        prepared.names.push_back(NameOf(step));
        prepared.values.push_back(ValueOf(step));
    }
    return prepared;
}

template <class File>
ShortRunStep PlainSaves()
{
    const Prepared prepared = Prepare();
    File file(kFile, HVFile::CreateNew);
    file.Save(0.0, "first");
    file.Flush();
    return Steps([=](int step) mutable {
        file.Save(prepared.values[step], prepared.names[step]);
        file.Flush();
    });
}

/// A surface of two triangles whose points say which step saved it.
HVSurface3D SurfaceOf(int step)
{
    constexpr int kCorners[] = {0, 1, 2, 1, 3, 2};
    HVMutableArray<int> connections(3, 2);
    for (int i = 0; i < connections.Length(); ++i)
        connections(i) = kCorners[i];
    HVMutableArray<float> points(3, 4);
    for (int i = 0; i < points.Length(); ++i)
        points(i) = static_cast<float>(step + i);
    return HVSurface3D(connections, points);
}

/// Each step saves a number with its type tag.
ShortRunStep TaggedSaves()
{
    const Prepared prepared = Prepare();
    HVDataFile file(kFile, HVFile::CreateNew);
    return Steps([=](int step) mutable { WriteOne(file, prepared.names[step], 1.0 * step); });
}

/// A surface write that fails reports once for each of its entries, and in a child whose heap is
/// full from the start only the room that the error list keeps aside takes those lines: so fewer
/// steps write, to stay within it.
constexpr int kSurfaceWrites = kSteps / 2;

ShortRunStep SurfaceWrites()
{
    const Prepared prepared = Prepare();
    std::vector<HVSurface3D> surfaces;
    for (int step = 0; step < kSteps; ++step)
        surfaces.push_back(SurfaceOf(step));
    HVDataFile file(kFile, HVFile::CreateNew);
    return Steps([=](int step) mutable {
        if (step >= kSurfaceWrites)
            return;
        Write(file, prepared.names[step], surfaces[step]);
        file.Flush();
    });
}

/// The list grows with each report, so only some steps save it, to keep the file small.
constexpr int kStepsPerErrorList = 40;

/// The error list is never empty here, so a saved list without lines lost them.
ShortRunStep ErrorListSaves()
{
    const Prepared prepared = Prepare();
    HVDataFile file(kFile, HVFile::CreateNew);
    return Steps([=](int step) mutable {
        if (step == 0)
            HVDetail::ReportLine("ErrorListSaves", "A line that every saved list holds.");
        if (step % kStepsPerErrorList != 0)
            return;
        HVSaveError(file, prepared.names[step]);
        file.Flush();
    });
}

/// Each step saves an array and reads back what it reported nothing of, which must be what it
/// saved.
ShortRunStep ContainerSavesAndReads()
{
    const Prepared prepared = Prepare();
    HVDataContainer container;
    container.Save(0.0, "first");
    // Steps whose read gave another value without a report; they count as lost.
    const auto misread = std::make_shared<std::vector<char>>(kSteps, 0);
    const auto holds = [=](int step) {
        return (*misread)[step] == 0 &&
               Equal(container.ReadDoubleArray(prepared.names[step]), prepared.values[step]);
    };
    return Steps(
        [=](int step) mutable {
            const std::size_t before = HVErrorList().size();
            container.Save(prepared.values[step], prepared.names[step]);
            if (HVErrorList().size() != before)
                return;
            const HVDoubleArray back = container.ReadDoubleArray(prepared.names[step]);
            if (HVErrorList().size() == before && !Equal(back, prepared.values[step]))
                (*misread)[step] = 1;
        },
        holds);
}

template <class File>
ShortRunStep SeriesSteps()
{
    const Prepared prepared = Prepare();
    File file(kFile, HVFile::CreateNew);
    const auto series = std::make_shared<HVSeriesArray>(file, "s");
    return Steps([=](int step) mutable {
        series->Add(prepared.values[step], step + 1.0);
        file.Flush();
    });
}

/// Whether the series, opened again, has the step at its time.
bool HoldsStep(const HVSeriesArray &series, int step)
{
    const double time = step + 1.0;
    const int found = series.IndexForTime(time);
    return found >= 0 && series.TimeNumber(found) == time && Equal(series.Get(time), ValueOf(step));
}

struct Tally {
    int runs = 0;
    int abnormalEnds = 0;
    int lostWithoutReport = 0;
    int reportsMissingFromList = 0;
    int reported = 0;
};

/// Gives, from the reply of a child and what it left, whether the storage holds what step i saved.
using Check = std::function<std::function<bool(int)>(const std::string &reply)>;

Tally Sweep(const std::function<ShortRunStep()> &prepare, const Check &check)
{
    Tally tally;
    for (const std::size_t headroom : kHeadrooms)
        for (const std::size_t spare : kSpares) {
            const ShortRun run = RunShortOfMemory(prepare, headroom, spare, kReplyBytes);
            ++tally.runs;
            if (!run.fault.empty()) {
                ++tally.abnormalEnds;
                ADD_FAILURE() << headroom << " bytes of headroom, " << spare
                              << " spare: " << run.fault;
                continue;
            }
            std::size_t growth = 0;
            std::memcpy(&growth, run.reply.data() + kGrowthOffset, sizeof growth);
            tally.reportsMissingFromList += run.errorLines - static_cast<int>(growth);
            const std::function<bool(int)> holds = check(run.reply);
            for (int step = 0; step < kSteps; ++step) {
                if (run.reply[step] != 0)
                    ++tally.reported;
                else if (!holds(step))
                    ++tally.lostWithoutReport;
            }
        }
    return tally;
}

template <class File>
std::function<bool(int)> SavesInFile(const std::string &)
{
    return [file = File(kFile, HVFile::OpenReadOnly)](int step) {
        return Equal(file.ReadDoubleArray(NameOf(step)), ValueOf(step));
    };
}

template <class File>
std::function<bool(int)> StepsInFile(const std::string &)
{
    File file(kFile, HVFile::OpenReadOnly);
    return [series = HVSeriesArray(file, "s")](int step) { return HoldsStep(series, step); };
}

std::function<bool(int)> TaggedInFile(const std::string &)
{
    return [file = HVDataFile(kFile, HVFile::OpenReadOnly)](int step) {
        return file.ReadNumber(NameOf(step)) == step &&
               file.ReadString("Seq_" + NameOf(step)) == "Real Number";
    };
}

std::function<bool(int)> SurfacesInFile(const std::string &)
{
    return [file = HVDataFile(kFile, HVFile::OpenReadOnly)](int step) {
        return step >= kSurfaceWrites ||
               HVDetail::ReadAs<HVSurface3D>(file, NameOf(step)) == SurfaceOf(step);
    };
}

std::function<bool(int)> ErrorListsInFile(const std::string &)
{
    return [file = HVDataFile(kFile, HVFile::OpenReadOnly)](int step) {
        return step % kStepsPerErrorList != 0 ||
               HVDetail::ReadAs<HVStringList>(file, NameOf(step)).NumberOfStrings() > 0;
    };
}

std::function<bool(int)> HeldInMemory(const std::string &reply)
{
    return [reply](int step) { return reply[kSteps + step] != 0; };
}

void Expect(const char *what, const Tally &tally)
{
    std::cout << what << ": " << tally.runs << " runs, " << tally.abnormalEnds << " abnormal ends, "
              << tally.lostWithoutReport << " lost without a report, " << tally.reported << " of "
              << tally.runs * kSteps << " reported\n";
    EXPECT_EQ(tally.abnormalEnds, 0) << what;
    EXPECT_EQ(tally.lostWithoutReport, 0) << what;
    EXPECT_EQ(tally.reportsMissingFromList, 0) << what;
}

class SavingShortOfMemory : public testing::Test {
protected:
    void SetUp() override
    {
        if (!CanLimitAddressSpace())
            GTEST_SKIP() << "the address space cannot be limited here";
    }

    const ScratchFolder folder;
};

TEST_F(SavingShortOfMemory, NoSaveEndsTheProgramOrIsLostWithoutAReport)
{
    Expect("data file saves", Sweep(PlainSaves<HVDataFile>, SavesInFile<HVDataFile>));
    Expect("MATLAB file saves", Sweep(PlainSaves<HVMatlabDataFile>, SavesInFile<HVMatlabDataFile>));
    Expect("container saves and reads", Sweep(ContainerSavesAndReads, HeldInMemory));
}

TEST_F(SavingShortOfMemory, NoWriteOfAVariableEndsTheProgramOrIsLostWithoutAReport)
{
    Expect("tagged saves", Sweep(TaggedSaves, TaggedInFile));
    Expect("surface writes", Sweep(SurfaceWrites, SurfacesInFile));
    Expect("error list saves", Sweep(ErrorListSaves, ErrorListsInFile));
}

TEST_F(SavingShortOfMemory, NoSeriesStepEndsTheProgramOrIsLostWithoutAReport)
{
    Expect("data file series steps", Sweep(SeriesSteps<HVDataFile>, StepsInFile<HVDataFile>));
    Expect("MATLAB file series steps",
           Sweep(SeriesSteps<HVMatlabDataFile>, StepsInFile<HVMatlabDataFile>));
}

} // namespace
