/*
 * Checks two-dimensional grids with an origin, two steps, an optional size and an optional mask.
 * Invalid arguments give the default grid and a report, and IsDefault and Refusal express that
 * outcome for the tests. Derived grids keep the steps, while the size and the mask follow from the
 * operation. Cropping is tested with and without a size, including bounds that are not finite.
 * Saved entries are read back in steps that build on one another.
 */
#include <ZEDozeva/Variables/2D/HVMesh2DGrid.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

using HVDetail::ReadAs;

namespace {

const HVPoint2D kOrigin(1, 2);

HVMask FivePoints()
{
    // Read as first and last index, the columns cover 0 to 2 and 5 to 6, so 3 + 2 = 5 points, the
    // number printed for the masked grid below.
    return {Matrix<int>({{0, 2}, {5, 6}}), 4, 3, 1};
}

bool IsDefault(const HVMesh2DGrid &grid)
{
    // Equality alone is not enough: a 3x0 grid equals the default one without being empty.
    return grid.IsEmpty() && grid == HVMesh2DGrid();
}

template <class... Arguments>
Lines Refusal(const Arguments &...arguments)
{
    return ReportsOf([&] { EXPECT_TRUE(IsDefault(HVMesh2DGrid(arguments...))); });
}

TEST(Mesh2DGrid, BadArgumentsAreReportedAndGiveTheDefaultGrid)
{
    const std::string negative = "One of the size is negative.";
    const std::string full = "HVMeshGrid(origin,dx,dy,m,n): ";
    EXPECT_EQ(Refusal(-1, 4), Lines{"HVMeshGrid(m,n): " + negative});
    EXPECT_EQ(Refusal(kOrigin, -1.0), Lines{"HVMeshGrid(origin,h): Step size is negative."});
    EXPECT_EQ(Refusal(kOrigin, 0.0), Lines{"HVMeshGrid(origin,h): Step size is zero."});
    EXPECT_EQ(Refusal(kOrigin, 1.0, 0.0), Lines{"HVMeshGrid(origin,dx,dy): " + negative});
    // A zero step and a negative size come together here, and the negative value is reported
    // first.
    EXPECT_EQ(Refusal(kOrigin, 0.0, 1.0, 2, -2), Lines{full + negative});
    EXPECT_EQ(Refusal(kOrigin, 0.0, -1.0, 2, 2), Lines{full + negative});
    EXPECT_EQ(Refusal(kOrigin, 1.0, 0.0, 2, 2), Lines{full + "One of the size is zero."});
    EXPECT_EQ(Refusal(kOrigin, 1.0, 1.0, HVMask(2, 2, 2)),
              Lines{"HVMeshGrid(origin,dx,dy,mask): Passing in a 3D Mask."});
    EXPECT_EQ(ReportsOf([] { HVMesh2DGrid(2, 2).Mask(); }),
              Lines{"HVMesh2DGrid::Mask: Mask is not defined"});
}

TEST(Mesh2DGrid, OnlyASizeOfZeroCollapsesIt)
{
    const HVMesh2DGrid flat(3, 0);
    EXPECT_TRUE(flat == HVMesh2DGrid() && !flat.IsEmpty());
    EXPECT_FALSE(BoundingBox(flat).isSet);
    // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits, so a check for zero size must not rely
    // on an int product.
    EXPECT_EQ(HVMesh2DGrid(1 << 16, 1 << 16).n(), 1 << 16);
    EXPECT_FALSE(HVMesh2DGrid(kOrigin, kNaN).IsEmpty());
}

TEST(Mesh2DGrid, DerivedGridsKeepTheStepsAndDropTheMask)
{
    const HVMesh2DGrid plain(kOrigin, 0.5, 2, 4, 3);
    // The mask brings its own size, 4x3, which replaces the 9x9.
    const HVMesh2DGrid masked = ApplyMask(ChangeSize(plain, 9, 9), FivePoints());
    EXPECT_TRUE(SameExceptForMask(plain, masked));
    EXPECT_NE(plain, masked);
    EXPECT_NE(ApplyMask(plain, HVMask(4, 3, 1)), masked);
    EXPECT_EQ(RemoveMask(masked), plain);
    EXPECT_EQ(ChangeSize(masked, 4, 3), plain);
    // The origin moves by half a step, to 1 + 0.25 and 2 + 1, and there is one cell fewer than
    // points in each direction.
    EXPECT_EQ(CellCenters(masked), HVMesh2DGrid({1.25, 3}, 0.5, 2, 3, 2));
    // Without a size there is nothing to subtract from, so the size stays 0 and doesn't become -1.
    EXPECT_EQ(CellCenters(HVMesh2DGrid(0, 0)), HVMesh2DGrid({0.5, 0.5}, 1.0));
    // The last points lie at 1 + 3 * 0.5 = 2.5 and 2 + 2 * 2 = 6.
    EXPECT_EQ(BoundingBox(masked), HVRegion2D({1, 2}, {2.5, 6}));
    EXPECT_EQ(InfoOf(masked), "4x3 mesh, origin = (1,2), dx = 0.5, dy = 2. Mask = 5 points.\n");
    EXPECT_EQ(InfoOf(HVMesh2DGrid(4, 3)), "4x3 mesh, origin = (0,0), h = 1\n");
}

TEST(Mesh2DGrid, CropKeepsTheLinesWithinTheBounds)
{
    const HVMesh2DGrid grid({0, 0}, 0.1, 0.1, HVMask(11, 11, 1));
    const struct {
        double low, high;
        int first, count;
    } cases[] = {
        {0.25, 0.75, 3, 5},     {0.3, 0.7, 3, 5},    {0.3 + 1e-9, 0.7 - 1e-9, 4, 3},
        {-5, 5, 0, 11},         {kNaN, kNaN, 0, 11}, {-kInfinity, kInfinity, 0, 11},
        {-1e300, 1e300, 0, 11}, {0.32, 0.38, 4, 0},  {1.05, 3, 11, 0},
    };
    for (const auto &[low, high, first, count] : cases) {
        SCOPED_TRACE(testing::Message() << low << " to " << high);
        // The y bounds -1 and 2 enclose all lines, so only x is cut; the crop below swaps the
        // roles.
        const HVMesh2DGrid inX = Crop(grid, {{low, -1}, {high, 2}});
        EXPECT_EQ(inX, HVMesh2DGrid({first * 0.1, 0}, 0.1, 0.1, count, 11));
        EXPECT_FALSE(inX.IsEmpty());
        EXPECT_EQ(Crop(grid, {{-1, low}, {2, high}}),
                  HVMesh2DGrid({0, first * 0.1}, 0.1, 0.1, 11, count));
    }
}

TEST(Mesh2DGrid, CropToBoundsThatMissGivesTheDefaultGrid)
{
    const HVMesh2DGrid grid(kOrigin, 1, 1, 5, 5);
    // For 1e300 and infinity the line index doesn't fit in an int, so it has to be limited before
    // any conversion.
    for (const double at : {20.0, -20.0, 1e300, -1e300, kInfinity, -kInfinity}) {
        EXPECT_TRUE(IsDefault(Crop(grid, {{at, 0}, {at, 9}}))) << at;
        EXPECT_TRUE(IsDefault(Crop(grid, {{0, at}, {9, at}}))) << at;
    }
    EXPECT_TRUE(IsDefault(Crop(HVMesh2DGrid(kOrigin, kNaN, 1, 5, 5), {{2, 0}, {9, 9}})));
    EXPECT_TRUE(IsDefault(Crop(HVMesh2DGrid(), {{2, 2}, {9, 9}})));
}

TEST(Mesh2DGrid, CropMovesTheOriginOfAGridWithoutSize)
{
    const HVMesh2DGrid sizeless(kOrigin, 1.0);
    // The origin moves up to the next grid point within the lower bounds: from 1 by two steps and
    // from 2 by one, both to 3.
    EXPECT_EQ(Crop(sizeless, {{2.5, 2.5}, {kInfinity, -9}}), HVMesh2DGrid({3, 3}, 1.0));
    EXPECT_TRUE(IsDefault(Crop(sizeless, {{2.5, 0}, {2.9, 9}})));
    EXPECT_TRUE(IsDefault(Crop(sizeless, {{0, kInfinity}, {9, kInfinity}})));
    EXPECT_TRUE(IsDefault(Crop(sizeless, {{0, 0}, {9, -kInfinity}})));
}

TEST(Mesh2DGrid, SavesItsSizeAndMaskOnlyIfItHasThem)
{
    const HVMesh2DGrid masked(kOrigin, 3, 4, FivePoints());
    EXPECT_EQ(EntriesOf(masked),
              (Lines{"v_size int 2", "v_mask_dim int 2", "v_mask int 2x2", "v double 4"}));
    EXPECT_EQ(EntriesOf(HVMesh2DGrid()), Lines{"v double 4"});
    EXPECT_EQ(TagOf(masked), "2D Mesh Grid");
    for (const HVMesh2DGrid &grid : {masked, RemoveMask(masked), HVMesh2DGrid()})
        ExpectRoundTrip(grid);
}

TEST(Mesh2DGrid, ReadChecksTheLengthsAndLetsTheMaskDecideTheSize)
{
    Recorder storage;
    // Reads the storage as it is at the time of the call. Entries stay from step to step, so the
    // order of the writes below matters.
    const auto read = [&] { return ReadAs<HVMesh2DGrid>(storage, "g"); };
    const auto refusal = [&] { return ReportsOf([&] { EXPECT_TRUE(IsDefault(read())); }); };
    const Lines incorrect{"ReadFromArray(HVMesh2DGrid): Incorrect size array."};

    // An empty array is a valid way to store a default grid and is not reported.
    Write(storage, "g", HVDoubleArray());
    EXPECT_EQ(refusal(), Lines{});
    Write(storage, "g", Vector<double>({1, 2, 3}));
    EXPECT_EQ(refusal(), incorrect);
    Write(storage, "g", Vector<double>({1, 2, 3, 4}));
    // The four values are the origin's x and y, then dx and dy.
    EXPECT_EQ(read(), HVMesh2DGrid(kOrigin, 3.0, 4.0));
    Write(storage, "g_size", Vector<int>({5, 6}));
    EXPECT_EQ(read(), HVMesh2DGrid(kOrigin, 3, 4, 5, 6));
    Write(storage, "g_mask", FivePoints());
    // The 4x3 of the mask overrides the 5x6 that is still stored.
    EXPECT_EQ(read(), HVMesh2DGrid(kOrigin, 3, 4, FivePoints()));
    // A size array of the wrong length is refused even though the mask would supply the size.
    Write(storage, "g_size", Vector<int>({5, 6, 1}));
    EXPECT_EQ(refusal(), incorrect);
}

} // namespace
