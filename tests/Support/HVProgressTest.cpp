/*
 * Checks that the progress file holds one character for each percent reached, that an older
 * reporter no longer writes once a newer one exists, and that progress is still counted when the
 * file cannot be opened.
 */
#include <ZEDozeva/Support/HVProgress.h>

#include "Helpers/Files.h"
#include "Helpers/Reports.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Progress, TheFileIsAsLongAsThePercentReached)
{
    const ScratchFolder folder;
    MakeFile("HVProgress", "old");
    HVProgress progress;
    // Percents are rounded, 12.5 to 13. Smaller, infinite, huge and NaN fractions leave the 13 in
    // place, while 1.5 counts as 150. The first step also shows that the old contents are gone.
    const std::pair<float, int> steps[] = {{0.005F, 0},    {0.125F, 13}, {0.1F, 13}, {NAN, 13},
                                           {INFINITY, 13}, {1e30F, 13},  {1.5F, 150}};
    for (const auto &[fraction, percent] : steps) {
        progress.UpdatePercentage(fraction);
        EXPECT_EQ(BytesOfFile("HVProgress"), std::string(percent, 'x')) << fraction;
    }
    EXPECT_EQ(InfoOf(progress), "150%\n");
}

TEST(Progress, ANewReporterReplacesTheFileOfOneThatLives)
{
    const ScratchFolder folder;
    HVProgress first;
    first.UpdatePercentage(0.02F);
    HVProgress second;
    second.UpdatePercentage(0.05F);
    first.UpdatePercentage(0.5F);
    EXPECT_EQ(BytesOfFile("HVProgress"), "xxxxx");
}

TEST(Progress, GoesOnWithoutAFile)
{
    const ScratchFolder folder;
    // A folder of that name makes opening the file fail, which is reported once.
    std::filesystem::create_directory("HVProgress");
    EXPECT_EQ(ReportsOf([] {
                  HVProgress progress;
                  progress.UpdatePercentage(0.5);
                  EXPECT_EQ(InfoOf(progress), "50%\n");
              }),
              Lines{"HVFile(name,type): Could not open the file \"HVProgress\""});
}

} // namespace
