/*
 * Checks 2D structured grids, and the meshes and vector fields that lie on them. A grid takes X
 * and Y arrays that are full or short (one row or one column), plus an optional mask. Most tests
 * start from the same 3 x 2 grid, with or without its mask, and compare the reports, the saved
 * entries or the arrays that come out. Meshes write their grid before their values, vector fields
 * write it after their components.
 */
#include <ZEDozeva/Variables/2D/HVStructuredMesh2D.h>
#include <ZEDozeva/Variables/2D/HVStructuredVectorField2D.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

namespace {

/// 3 x 2, with both coordinates in their short form.
HVStructuredGrid2D Rectilinear()
{
    return {Vector<float>({0, 1, 2}), Matrix<float>({{10}, {20}})};
}

// The default mask is one interval with both ends included: offsets 1 to 4 of the six points, so
// four points remain.
HVStructuredGrid2D Masked(const HVMask &mask = HVMask(Vector<int>({1, 4}), 3, 2, 1))
{
    return {Rectilinear().X(), Rectilinear().Y(), mask};
}

TEST(StructuredGrid2D, BadArraysLeaveItEmptyAndABadMaskIsLeftOut)
{
    const HVFloatArray full = Counting<float>(3, 4);
    const HVMask mask(3, 4, 1);
    EXPECT_EQ(RefusalOf<HVStructuredGrid2D>(full, Counting<float>(2, 4)),
              Lines{"HVStructuredGrid2D(X,Y): Invalid array sizes."});
    EXPECT_EQ(RefusalOf<HVStructuredGrid2D>(Counting<float>(3, 2), full, mask),
              Lines{"HVStructuredGrid2D(X,Y,Mask): Invalid array sizes."});
    // An empty coordinate array is no error: the grid becomes empty without a report, even with a
    // mask present.
    EXPECT_EQ(RefusalOf<HVStructuredGrid2D>(full, HVFloatArray(), mask), Lines{});
    EXPECT_EQ(RefusalOf<HVStructuredGrid2D>(HVFloatArray(), full), Lines{});

    // Each mask misses 3 x 2 x 1 in a different way: first size, second size, third size, or no
    // size at all. The coordinates survive and just the mask is left out.
    for (const HVMask &bad : {HVMask(2, 2, 1), HVMask(3, 3, 1), HVMask(3, 2, 2), HVMask()})
        EXPECT_EQ(ReportsOf([&] { EXPECT_EQ(Masked(bad), Rectilinear()); }),
                  Lines{"HVStructuredGrid2D(X,Y,Mask): Invalid mask."});
}

TEST(StructuredGrid2D, FullArraysSpreadShortOnesAndShareTheOthers)
{
    const HVFloatArray x = Rectilinear().FullXArray();
    const HVFloatArray y = Rectilinear().FullYArray();
    EXPECT_EQ(x, Matrix<float>({{0, 1, 2}, {0, 1, 2}}));
    EXPECT_EQ(y, Matrix<float>({{10, 10, 10}, {20, 20, 20}}));

    const HVStructuredGrid2D full(x, y);
    // The same pointers show that an array which already has full size is handed back without a
    // copy.
    EXPECT_EQ(full.FullXArray().Pointer(), x.Pointer());
    EXPECT_EQ(full.FullYArray().Pointer(), y.Pointer());
    // Both grids describe the same points, but equality compares the arrays as they are stored, so
    // the short and the full form differ.
    EXPECT_NE(full, Rectilinear());

    // With a second size of 1, X still counts as short: its first three values 0, 1, 2 are spread
    // over both rows of y.
    EXPECT_EQ(HVStructuredGrid2D(Counting<float>(3, 1, 5), y).FullXArray(), x);
}

TEST(StructuredGrid2D, EqualityTakesInTheMask)
{
    EXPECT_EQ(Masked(), Masked());
    EXPECT_NE(Masked(), Masked(HVMask(3, 2, 1)));
    // Having a mask at all makes a difference, even when coordinates and sizes agree.
    EXPECT_NE(Rectilinear(), Masked(HVMask(3, 2, 1)));
}

TEST(StructuredGrid2D, IsSavedWithItsMaskUnderItsName)
{
    // The mask goes last, under the plain name, as the two ends of its single interval.
    EXPECT_EQ(EntriesOf(Masked()),
              (Lines{"v_bbox2D double 4", "v_X float 3", "v_Y float 1x2", "v int 2"}));
    // An empty grid still writes the same four entries, each with length 0.
    EXPECT_EQ(EntriesOf(HVStructuredGrid2D()),
              (Lines{"v_bbox2D double 0", "v_X float 0", "v_Y float 0", "v int 0"}));
    EXPECT_EQ(TagOf(Masked()), "2D Structured Grid");
    for (const HVStructuredGrid2D &grid : {Rectilinear(), Masked(), HVStructuredGrid2D()})
        RoundTrip(grid, [&](const auto &back) { EXPECT_EQ(back, grid); });
}

TEST(StructuredGrid2D, IsMeasuredAndPrinted)
{
    // Offsets 1 to 4 are the points (1, 10), (2, 10), (0, 20) and (1, 20), which span the same box
    // as the whole grid.
    EXPECT_EQ(BoundingBox(Masked()), HVRegion2D({0, 10}, {2, 20}));
    EXPECT_FALSE(BoundingBox(HVStructuredGrid2D(Counting<float>(3), Vector<float>({kNaN}))).isSet);
    EXPECT_EQ(InfoOf(Rectilinear()), "3x2 structured mesh\n");
    EXPECT_EQ(InfoOf(Masked()), "3x2 structured mesh. Mask = 4 points.\n");
}

TEST(StructuredMesh2D, TheValuesMustFillTheGrid)
{
    const auto refusal = [](const HVDoubleArray &data) {
        return RefusalOf<HVStructuredMesh2D>(Masked(), data);
    };
    const std::string location = "HVStructuredMesh2D(Grid,Array): ";
    // 2 x 3 x 2 also has the wrong size for the grid, but the check for three dimensions comes
    // first.
    EXPECT_EQ(refusal(Counting<double>(2, 3, 2)), Lines{location + "Array is three dimensional."});
    EXPECT_EQ(refusal(Counting<double>(2, 3)), Lines{location + "Grid size is incompatible."});
    EXPECT_EQ(refusal(HVDoubleArray()), Lines{});
    // The range runs over the values the mask hides too: 0 and 5 sit at offsets 0 and 5, outside
    // the interval 1 to 4.
    EXPECT_EQ(ValueRange(HVStructuredMesh2D(Masked(), Counting<double>(3, 2))), HVRegion1D(0, 5));
}

TEST(StructuredMesh2D, SavesItsGridFirstAndOnce)
{
    const HVStructuredMesh2D first(Masked(), Counting<double>(3, 2));
    const HVStructuredMesh2D second(Masked(), Matrix<double>({{9, 8, 7}, {6, 5, 4}}));
    EXPECT_NE(first, second);
    EXPECT_NE(first, HVStructuredMesh2D(Rectilinear(), first.Data()));
    EXPECT_EQ(TagOf(first), "2D Structured Mesh");
    ExpectRoundTrip(first);
    ExpectRoundTrip(HVStructuredMesh2D());

    Recorder storage;
    // Both writes must get the same info object, since it carries the name under which the grid
    // was saved. The second write then stores the text "a" under b in place of a second copy of
    // the grid, and reading b follows that name.
    HVStructuredGrid2D_SaveInfo info;
    Write(storage, "a", first, info);
    Write(storage, "b", second, info);
    EXPECT_EQ(storage.Log(), (Lines{"a_bbox2D double 4", "a_X float 3", "a_Y float 1x2", "a int 2",
                                    "a_V double 3x2", "b \"a\"", "b_V double 3x2"}));
    EXPECT_EQ(HVDetail::ReadAs<HVStructuredMesh2D>(storage, "b"), second);
}

TEST(StructuredVectorField2D, BothComponentsMustFillTheGrid)
{
    const auto refusal = [](const HVFloatArray &x, const HVFloatArray &y) {
        return RefusalOf<HVStructuredVectorField2D>(Rectilinear(), x, y);
    };
    const std::string location = "HVStructuredVectorField2D(grid,x,y): ";
    const HVFloatArray column = Counting<float>(3);
    // The column is too short for x as well, but a 3D array in either component is reported before
    // the sizes are looked at.
    EXPECT_EQ(refusal(column, Counting<float>(3, 2, 2)),
              Lines{location + "x and y can not be 3D."});
    // One report per refusal: x is checked before y, so a bad y goes unmentioned here.
    EXPECT_EQ(refusal(column, column), Lines{location + "Size of x is incorrect."});
    EXPECT_EQ(refusal(Counting<float>(3, 2), column), Lines{location + "Size of y is incorrect."});

    ForEachStorage([](HVDataStorage &storage) { Write(storage, "v", HVStructuredVectorField2D()); },
                   [&](const HVDataStorage &storage) {
                       HVStructuredVectorField2D back;
                       EXPECT_EQ(ReportsOf([&] { Read(storage, "v", back); }),
                                 Lines{location + "Size of x is incorrect."});
                   });
}

TEST(StructuredVectorField2D, SavesItsComponentsBeforeItsGrid)
{
    const HVFloatArray y = Rectilinear().FullYArray();
    const HVStructuredVectorField2D field(Rectilinear(), Counting<float>(3, 2), y);
    // Without a mask the last entry is still written, with length 0.
    EXPECT_EQ(EntriesOf(field), (Lines{"v_VX float 3x2", "v_VY float 3x2", "v_bbox2D double 4",
                                       "v_X float 3", "v_Y float 1x2", "v int 0"}));
    RoundTrip(field, [&](const auto &back) {
        EXPECT_EQ(back.X(), Counting<float>(3, 2));
        EXPECT_EQ(back.Y(), y);
    });
}

} // namespace
