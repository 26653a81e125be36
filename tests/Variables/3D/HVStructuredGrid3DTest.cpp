/*
 * Tests structured 3D grids, with their optional masks, and the meshes and vector fields on them.
 * A coordinate array may have size 1 in a direction in which the coordinate does not change, and
 * the Full...Array methods spread it to the size of the grid. Further tests follow the sharing of
 * arrays between grids, their copies and the save records, where a write has to reach some holders
 * and spare others.
 */
#include <ZEDozeva/Variables/3D/HVStructuredMesh3D.h>
#include <ZEDozeva/Variables/3D/HVStructuredVectorField3D.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

using HVDetail::ReadAs;

namespace {

/// 4 x 3 x 2, with every coordinate in its shortest form.
HVMutableStructuredGrid3D Rectilinear()
{
    // x varies only with the first index, y with the second and z with the third, so 4 + 3 + 2
    // numbers describe 24 points.
    return {Counting<float>(4), Counting<float>(1, 3), Counting<float>(1, 1, 2)};
}

// The default mask is stored as two numbers. The indices 19 through 23 are 5 points, which is the
// count the printed text gives.
HVStructuredGrid3D Masked(const HVMask &mask = HVMask(Vector<int>({19, 23}), 4, 3, 2))
{
    const HVStructuredGrid3D grid = Rectilinear();
    return {grid.X(), grid.Y(), grid.Z(), mask};
}

TEST(StructuredGrid3D, BadArraysLeaveItEmptyAndABadMaskIsLeftOut)
{
    const auto refusal = [](const auto &...arguments) {
        return RefusalOf<HVStructuredGrid3D>(arguments...);
    };
    const HVFloatArray full = Counting<float>(4, 3, 2);
    const Lines sizes{"HVStructuredGrid3D(X,Y,Z): Invalid array sizes."};
    // The X array has 2 columns, where only 1 or the grid's 3 would do. The next two cases do the
    // same with the third size of Y and the first size of Z.
    EXPECT_EQ(refusal(Counting<float>(4, 2), full, full), sizes);
    EXPECT_EQ(refusal(full, Counting<float>(1, 3, 3), full), sizes);
    EXPECT_EQ(refusal(full, full, Counting<float>(2, 1, 2), HVMask(4, 3, 2)),
              Lines{"HVStructuredGrid3D(X,Y,Z,Mask): Invalid array sizes."});
    // An empty coordinate array makes the grid empty without a report, even when a mask is given.
    EXPECT_EQ(refusal(full, full, HVFloatArray(), HVMask(4, 3, 2)), Lines{});

    // A mask of the wrong size costs only the mask. The grid survives, as its printed size shows.
    EXPECT_EQ(ReportsOf([] { EXPECT_EQ(InfoOf(Masked(HVMask(4, 3, 3))), "4 x 3 x 2\n"); }),
              Lines{"HVStructuredGrid3D(X,Y,Z,Mask): Invalid mask."});
}

// Checks full against given, repeated along each direction in which given has size 1.
void ExpectSpread(const HVFloatArray &full, const HVFloatArray &given, int m, int n, int o)
{
    HVMutableFloatArray expected(m, n, o);
    // Splits the running index into three, first index fastest. In a 4 x 3 x 2 grid, 18 gives 18 %
    // 4 = 2, 18 / 4 % 3 = 1 and 18 / 12 % 2 = 1. Where given has size 1, the remainder is 0, which
    // repeats its only entry.
    for (int at = 0; at < expected.Length(); ++at)
        expected(at) = given(at % given.m(), at / m % given.n(), at / (m * n) % given.o());
    EXPECT_EQ(full, expected) << "from " << given;
}

TEST(StructuredGrid3D, FullArraysHoldTheTrueCoordinatesForEveryShape)
{
    // The sizes of 1 are included because there an array that does not vary has the same shape as
    // one that does.
    for (const auto &[m, n, o] : {std::array{4, 3, 2}, std::array{1, 3, 2}, std::array{4, 1, 2}}) {
        // The two bits say whether each coordinate also varies along the first and second of the
        // other two directions. 0b00 is the shortest form and 0b11 the full arrays.
        for (const int varies : {0b00, 0b01, 0b10, 0b11}) {
            const bool first = varies & 1;
            const bool second = varies & 2;
            const HVStructuredGrid3D grid(Counting<float>(m, first ? n : 1, second ? o : 1),
                                          Counting<float>(first ? m : 1, n, second ? o : 1),
                                          Counting<float>(first ? m : 1, second ? n : 1, o));
            ExpectSpread(grid.FullXArray(), grid.X(), m, n, o);
            ExpectSpread(grid.FullYArray(), grid.Y(), m, n, o);
            ExpectSpread(grid.FullZArray(), grid.Z(), m, n, o);
        }
    }
    const HVFloatArray full = Counting<float>(4, 3, 2);
    // An array that is already full is handed out itself, not as a copy.
    EXPECT_EQ(HVStructuredGrid3D(full, full, full).FullZArray().Pointer(), full.Pointer());
    EXPECT_TRUE(HVStructuredGrid3D().FullXArray().IsEmpty());
}

TEST(StructuredGrid3D, AGridTooLargeToSpreadIsReported)
{
    // The grid holds only 5120 numbers, but spreading them would take 2048 * 2048 * 1024 = 2^32
    // entries, more than an int can count.
    const HVStructuredGrid3D huge(Counting<float>(2048), Counting<float>(1, 2048),
                                  Counting<float>(1, 1, 1024));
    EXPECT_EQ(ReportsOf([&] { EXPECT_TRUE(huge.FullXArray().IsEmpty()); }).size(), 1u);
}

TEST(StructuredGrid3D, IsSavedMeasuredAndPrinted)
{
    EXPECT_EQ(EntriesOf(Masked()), (Lines{"v_bbox3D double 6", "v_X float 4", "v_Y float 1x3",
                                          "v_Z float 1x1x2", "v int 2"}));
    EXPECT_EQ(TagOf(Masked()), "3D Structured Grid");
    for (const HVStructuredGrid3D &grid :
         {HVStructuredGrid3D(Rectilinear()), Masked(), HVStructuredGrid3D()})
        ExpectRoundTrip(grid);
    EXPECT_EQ(InfoOf(Masked()), "4 x 3 x 2. Mask = 5 points.\n");
    EXPECT_EQ(BoundingBox(Masked()), HVRegion3D({0, 0, 0}, {3, 2, 1}));

    HVMutableStructuredGrid3D lost = Rectilinear();
    // Fills the whole z array, so no finite height is left for the box.
    lost.Z() = static_cast<float>(kNaN);
    EXPECT_FALSE(BoundingBox(lost).isSet);
}

TEST(StructuredGrid3D, ARecordNoticesAnotherMaskAndAMoveInPlace)
{
    HVMutableStructuredGrid3D grid = Rectilinear();
    // Equality ignores the mask. The save info therefore has to compare masks separately, or
    // "plain" would be stored as a reference to "masked".
    EXPECT_EQ(grid, Masked());

    Recorder storage;
    HVStructuredGrid3D_SaveInfo info;
    Write(storage, "masked", Masked(), info);
    Write(storage, "plain", grid, info);
    Write(storage, "same", grid, info);
    // y = 1 becomes 0.5, between 0 and 2, so the bounding box does not change and the record must
    // look at the array.
    grid.Y()(1) = 0.5;
    Write(storage, "moved", grid, info);

    // The reference goes to the latest full record, which has no mask, and not to the first one.
    EXPECT_EQ(storage.ReadString("same"), "plain");
    EXPECT_FALSE(ReadAs<HVStructuredGrid3D>(storage, "same").MaskDefined());
    EXPECT_EQ(ReadAs<HVStructuredGrid3D>(storage, "same").Y()(1), 1);
    EXPECT_EQ(ReadAs<HVStructuredGrid3D>(storage, "moved").Y()(1), 0.5);
}

TEST(StructuredGrid3D, WritesReachCopiesButNotAReadOnlyGridThatItWasGiven)
{
    HVMutableStructuredGrid3D grid = Rectilinear();
    const HVStructuredGrid3D copy = grid;
    grid.X()(0) = -1;
    // A copy shares the arrays, so it sees a write made after it was taken.
    EXPECT_EQ(copy.X()(0), -1);

    const HVStructuredGrid3D fixed = Masked();
    // Assigning through the base class puts the arrays of a read-only grid into a mutable one. The
    // next write must land in arrays that belong to grid alone, or it would change fixed.
    static_cast<HVStructuredGrid3D &>(grid) = fixed;
    grid.X()(0) = -2;
    EXPECT_EQ(BoundingBox(grid).xmin, -2);
    EXPECT_EQ(fixed.X()(0), 0);
}

TEST(StructuredGrid3D, WritesAfterAReadReachCopiesButNotTheRecord)
{
    Recorder storage;
    Write(storage, "v", Masked());
    HVStructuredGrid3D_SaveInfo info;
    HVMutableStructuredGrid3D grid;
    Read(storage, "v", grid, info);
    const HVStructuredGrid3D copy = grid;
    grid.Z()(0) = -1;
    EXPECT_EQ(copy.Z()(0), -1);
    // The save info keeps the grid as it was read. If the write to z reached it, a later save
    // would compare the changed grid with itself and refer to a record with the old heights.
    EXPECT_EQ(info.object, Masked());
}

TEST(StructuredMesh3D, TheArraysMustFillTheGrid)
{
    const HVFloatArray full = Counting<float>(4, 3, 2);
    const HVFloatArray flat = Counting<float>(4, 3);
    EXPECT_EQ(RefusalOf<HVStructuredMesh3D>(Masked(), flat),
              Lines{"HVStructuredMesh3D(Grid,Array): Grid size is incompatible."});
    // A mesh without values is simply empty, whereas a vector field reports an empty x component
    // as the wrong size.
    EXPECT_EQ(RefusalOf<HVStructuredMesh3D>(Masked(), HVFloatArray()), Lines{});

    const auto refusal = [](const auto &...components) {
        return RefusalOf<HVStructuredVectorField3D>(Masked(), components...);
    };
    const std::string location = "HVStructuredVectorField3D(grid,x,y,z): ";
    EXPECT_EQ(refusal(HVFloatArray(), flat, flat), Lines{location + "Size of x is incorrect."});
    // Both y and z are too small here, but only the first component that does not fit is named.
    EXPECT_EQ(refusal(full, flat, flat), Lines{location + "Size of y is incorrect."});
    EXPECT_EQ(refusal(full, full, flat), Lines{location + "Size of z is incorrect."});
}

TEST(StructuredMesh3D, SavesItsValuesAfterItsGrid)
{
    const HVStructuredMesh3D mesh(Masked(), Counting<float>(4, 3, 2));
    Lines expected = EntriesOf(Masked());
    // The values of a mesh follow the entries of its grid, while the components of a vector field
    // are placed before them.
    expected.push_back("v_V float 4x3x2");
    EXPECT_EQ(EntriesOf(mesh), expected);
    ExpectRoundTrip(mesh);
    ExpectRoundTrip(HVStructuredMesh3D());

    // The range covers all 24 values, including the last one at index 23; the mask does not narrow
    // it.
    EXPECT_EQ(ValueRange(mesh), HVRegion1D(0, 23));
    EXPECT_EQ(mesh, HVStructuredMesh3D(Rectilinear(), mesh.Data()));
    EXPECT_NE(mesh, HVStructuredMesh3D(Masked(), Masked().FullXArray()));
}

TEST(StructuredVectorField3D, SavesItsComponentsBeforeItsGrid)
{
    const HVStructuredGrid3D grid = Masked();
    const HVStructuredVectorField3D field(grid, grid.FullXArray(), grid.FullYArray(),
                                          grid.FullZArray());
    Lines expected = EntriesOf(grid);
    expected.insert(expected.begin(), {"v_VX float 4x3x2", "v_VY float 4x3x2", "v_VZ float 4x3x2"});
    EXPECT_EQ(EntriesOf(field), expected);
    // Index 23 is the last point, 3 + 4 * 2 + 12 * 1, so its coordinates are x = 3, y = 2 and z =
    // 1. Three different numbers reveal swapped components.
    EXPECT_EQ((std::array{field.X()(23), field.Y()(23), field.Z()(23)}),
              (std::array{3.f, 2.f, 1.f}));
    ExpectRoundTrip(field);
    ExpectRoundTrip(HVStructuredVectorField3D());
}

} // namespace
