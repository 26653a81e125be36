// Saves and series steps, each flushed, in children whose memory runs out at every amount of
// headroom: none of them may end the child, every report must reach the error list, and every one
// that reports nothing must be in the file.

#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/Series/0D/HVSeriesArray.h>

#include "Helpers/Files.h"
#include "Helpers/Memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iostream>
#include <memory>
#include <vector>

namespace {

constexpr int kSteps = 2000;
constexpr std::size_t kKilobyte = 1024;
constexpr std::size_t kHeadrooms[] = {64 * kKilobyte, 1024 * kKilobyte, 16384 * kKilobyte};
constexpr std::size_t kSpares[] = {0, kKilobyte, 16 * kKilobyte, 64 * kKilobyte, 256 * kKilobyte};
constexpr const char *kFile = "short.hvbin";

/// Step i saves this array.
HVDoubleArray ValueOf(int step)
{
    return HVDetail::Column({1.0 * step, step + 0.5, -1.0 * step});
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

/// The reply holds a byte for each step, which is 1 if the error list grew, and then how much the
/// list grew in all.
constexpr std::size_t kReplyBytes = kSteps + sizeof(std::size_t);

template <class Take>
ShortRunStep Steps(Take take)
{
    return [take](std::string &reply) mutable {
        const std::size_t first = HVErrorList().size();
        for (int step = 0; step < kSteps; ++step) {
            const std::size_t before = HVErrorList().size();
            take(step);
            reply[step] = HVErrorList().size() > before ? 1 : 0;
        }
        const std::size_t growth = HVErrorList().size() - first;
        std::memcpy(reply.data() + kSteps, &growth, sizeof growth);
    };
}

ShortRunStep PlainSaves()
{
    std::vector<std::string> names;
    std::vector<HVDoubleArray> values;
    for (int step = 0; step < kSteps; ++step) {
        names.push_back("a" + std::to_string(step));
        values.push_back(ValueOf(step));
    }
    HVDataFile file(kFile, HVFile::CreateNew);
    file.Save(0.0, "first");
    file.Flush();
    return Steps([=](int step) mutable {
        file.Save(values[step], names[step]);
        file.Flush();
    });
}

/// Whether the file holds what step i saved.
bool HoldsSave(const HVDataFile &file, int step)
{
    return Equal(file.ReadDoubleArray("a" + std::to_string(step)), ValueOf(step));
}

ShortRunStep SeriesSteps()
{
    std::vector<HVDoubleArray> values;
    for (int step = 0; step < kSteps; ++step)
        values.push_back(ValueOf(step));
    HVDataFile file(kFile, HVFile::CreateNew);
    const auto series = std::make_shared<HVSeriesArray>(file, "s");
    return Steps([=](int step) mutable {
        series->Add(values[step], step + 1.0);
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

/// `open` gives, for the file that a child has left, whether it holds what step i saved.
using Check = std::function<std::function<bool(int)>(HVDataFile &)>;

Tally Sweep(const std::function<ShortRunStep()> &prepare, const Check &open)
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
            std::memcpy(&growth, run.reply.data() + kSteps, sizeof growth);
            tally.reportsMissingFromList += run.errorLines - static_cast<int>(growth);
            HVDataFile file(kFile, HVFile::OpenReadOnly);
            const std::function<bool(int)> holds = open(file);
            for (int step = 0; step < kSteps; ++step) {
                if (run.reply[step] != 0)
                    ++tally.reported;
                else if (!holds(step))
                    ++tally.lostWithoutReport;
            }
        }
    return tally;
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

TEST(SavingShortOfMemory, NoSaveEndsTheProgramOrIsLostWithoutAReport)
{
    if (!CanLimitAddressSpace())
        GTEST_SKIP() << "the address space cannot be limited here";
    const ScratchFolder folder;
    Expect("saves", Sweep(PlainSaves, [](HVDataFile &file) {
               return [&file](int step) { return HoldsSave(file, step); };
           }));
}

TEST(SavingShortOfMemory, NoSeriesStepEndsTheProgramOrIsLostWithoutAReport)
{
    if (!CanLimitAddressSpace())
        GTEST_SKIP() << "the address space cannot be limited here";
    const ScratchFolder folder;
    Expect("series steps", Sweep(SeriesSteps, [](HVDataFile &file) {
               return [series = HVSeriesArray(file, "s")](int step) {
                   return HoldsStep(series, step);
               };
           }));
}

} // namespace
