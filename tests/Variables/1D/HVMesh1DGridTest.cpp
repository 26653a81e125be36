/*
 * Checks a one-dimensional grid given by origin, step and size: turning positions into indices,
 * comparing, saving and reading. Since equality ignores the size, the tests that care about it
 * compare printed text instead.
 */
#include <ZEDozeva/Variables/1D/HVMesh1DGrid.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

namespace {

TEST(Mesh1DGrid, SnapsOnlyToAnIndexThatIsVeryClose)
{
    const HVMesh1DGrid grid(0.5, 0.25, 4);
    // The index is (x - 0.5) / 0.25, so 1 maps to 2. An error of 1e-11 in x is 4e-11 in the index
    // and gets snapped, while 1e-10 gives 4e-10 and stays.
    EXPECT_EQ(grid.FromSpaceToGrid(1 - 1e-11), 2);
    EXPECT_EQ(grid.FromSpaceToGrid(-1 + 1e-11), -6);
    EXPECT_NEAR(grid.FromSpaceToGrid(1 + 1e-10), 2 + 4e-10, 1e-14);
    // The result is far beyond the range of int, so the snapping must not go through one.
    EXPECT_EQ(grid.FromSpaceToGrid(1e300), 4e300);
}

TEST(Mesh1DGrid, EqualityLeavesOutTheSize)
{
    EXPECT_EQ(HVMesh1DGrid(0, 1, 5), HVMesh1DGrid(0, 1, 7));
    EXPECT_NE(HVMesh1DGrid(0, 1, 5), HVMesh1DGrid(0, 2, 5));
    EXPECT_NE(HVMesh1DGrid(0, 1, 5), HVMesh1DGrid(1, 1, 5));
}

TEST(Mesh1DGrid, SavesASizeOnlyIfItHasOne)
{
    const HVMesh1DGrid grid(2, 0.5, 10), spacing(2, 0.5, 0);
    EXPECT_EQ(EntriesOf(grid), (Lines{"v_size int 1", "v double 2"}));
    EXPECT_EQ(EntriesOf(spacing), Lines{"v double 2"});
    EXPECT_EQ(TagOf(grid), "1D Mesh Grid");
    // ExpectRoundTrip is not enough if it relies on ==, which would accept a lost size. The
    // printed text includes it.
    RoundTrip(grid, [](const HVMesh1DGrid &back) {
        EXPECT_EQ(InfoOf(back), "origin = 2, h = 0.5, size = 10\n");
    });
    ExpectRoundTrip(spacing);
}

TEST(Mesh1DGrid, BadEntriesAreReportedAndGiveTheDefault)
{
    const std::string wrongLength = "ReadFromArray(HVMesh1DGrid): Incorrect size array.";
    const std::string at = "HVMeshGrid(origin,h,m): ";
    // Lengths are checked before values. In the third row both size and step are bad, and only the
    // size is reported.
    const std::tuple<HVDoubleArray, HVIntArray, std::string> cases[] = {
        {Vector<double>({2, 1, 1}), Vector<int>({5, 5}), wrongLength},
        {Vector<double>({2, 1}), Vector<int>({5, 5}), wrongLength},
        {Vector<double>({2, 0}), Vector<int>({-1}), at + "One of the size is negative."},
        {Vector<double>({2, 0}), Vector<int>({5}), at + "The step size is negative."},
    };
    for (const auto &[spacing, size, report] : cases) {
        Recorder storage;
        Write(storage, "v", spacing);
        Write(storage, "v_size", size);
        // Starting from 7, 7, 7 shows that a failed read overwrites the grid with the default and
        // doesn't leave it as it was.
        HVMesh1DGrid grid(7, 7, 7);
        EXPECT_EQ(ReportsOf([&] { Read(storage, "v", grid); }), Lines{report});
        EXPECT_EQ(InfoOf(grid), "origin = 0, h = 1, size = 0\n");
    }
}

} // namespace
