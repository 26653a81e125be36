/*
 * Checks 3D mesh grids, the meshes in float or double that use them, mutable float meshes, and
 * vector fields. A grid has an origin, three steps, three sizes and an optional mask; meshes and
 * fields combine it with value arrays that they share, not copy. Shapes that do not fit a mesh's
 * grid change the grid without a report, while a vector field refuses them. The tests build on one
 * 2 x 3 x 4 grid whose values equal their offsets, so a result shows which points it came from.
 */
#include <ZEDozeva/Variables/3D/HVMesh3D.h>
#include <ZEDozeva/Variables/3D/HVVectorField3D.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"
#include "Shapes.h"

using HVDetail::ReadAs;

namespace {

// The coordinates differ from each other, as do the steps 0.5, 1 and 2 used with them, so swapped
// axes would show.
const HVPoint3D kOrigin(1, 2, 3);

/// Over 2 x 3 x 4.
HVMask ThreePoints()
{
    // Two intervals with both ends included: offsets 1 to 2, and 23 alone, which is the last of
    // the 24 points.
    return {Matrix<int>({{1, 2}, {23, 23}}), 2, 3, 4};
}

HVMesh3DGrid Masked()
{
    // The sizes 2, 3 and 4 come from the mask.
    return {kOrigin, 0.5, 1, 2, ThreePoints()};
}

HVMesh3DGrid Plain()
{
    return {kOrigin, 0.5, 1, 2, 2, 3, 4};
}

template <class T = float>
HVMutableArray<T> Values()
{
    // The first index runs fastest, so the value at (i, j, k) is its offset i + 2(j + 3k), from 0
    // to 23.
    return Counting<T>(2, 3, 4);
}

TEST(Mesh3DGrid, BadArgumentsAreReportedAndGiveTheDefaultGrid)
{
    const auto refusal = [](const auto &...arguments) {
        return ReportsOf([&] {
            const HVMesh3DGrid grid(arguments...);
            EXPECT_TRUE(grid.IsEmpty() && grid == HVMesh3DGrid());
        });
    };
    const std::string negative = "): One of the size is negative.";
    const std::string zero = "): One of the size is zero.";
    const std::string at = "HVMesh3DGrid(origin,dx,dy,dz,";
    EXPECT_EQ(refusal(2, 2, -1), Lines{"HVMeshGrid(m,n" + negative});
    // The step dx is 0 as well, but a negative number is reported in preference to a zero.
    EXPECT_EQ(refusal(kOrigin, 0, 1, 1, 2, 2, -1), Lines{at + "m,n,o" + negative});
    EXPECT_EQ(refusal(kOrigin, 1, 1, 0, 2, 2, 2), Lines{at + "m,n,o" + zero});
    EXPECT_EQ(refusal(kOrigin, 0, 1, -1, ThreePoints()), Lines{at + "mask" + negative});
    EXPECT_EQ(refusal(kOrigin, 1, 0, 1, ThreePoints()), Lines{at + "mask" + zero});
    EXPECT_EQ(ReportsOf([] { Plain().Mask(); }), Lines{"HVMesh3DGrid::Mask: Mask is not defined"});

    // A size of zero is no error: it gives the default grid without a report.
    EXPECT_EQ(HVMesh3DGrid(4, 0, 3), HVMesh3DGrid());
    // 2^32 points are more than 32 bits can count, but a grid holds no values and keeps its sizes.
    EXPECT_EQ(HVMesh3DGrid(1 << 11, 1 << 11, 1 << 10).o(), 1 << 10);
}

TEST(Mesh3DGrid, EqualityForgivesAMillionthOfAStepInTheOrigin)
{
    const auto movedUp = [](double by) { return HVMesh3DGrid({1, 2, 3 + by}, 0.5, 1, 2, 2, 3, 4); };
    // The tolerance scales with the step: dz is 2, so the origin may move by 2e-6 along z. 1.5e-6
    // is within that, 2.5e-6 is not.
    EXPECT_EQ(movedUp(1.5e-6), Plain());
    EXPECT_NE(movedUp(-2.5e-6), Plain());
    // The steps get no such tolerance; a change of 1e-12 makes the grids differ.
    EXPECT_NE(HVMesh3DGrid(kOrigin, 0.5, 1, 2 + 1e-12, 2, 3, 4), Plain());
    EXPECT_NE(ChangeSize(Plain(), 2, 3, 5), Plain());
    EXPECT_NE(ApplyMask(Plain(), HVMask(2, 3, 4)), Masked());
    EXPECT_EQ(RemoveMask(Masked()), Plain());
}

TEST(Mesh3DGrid, CropForgivesAMillionthOfAStep)
{
    const HVMesh3DGrid grid = ApplyMask(HVMesh3DGrid(), HVMask(10, 10, 10));
    const auto cube = [](double at, int size) {
        return HVMesh3DGrid({at, at, at}, 1, 1, 1, size, size, size);
    };
    // 2.0000005 and 4.9999995 are within a millionth of the points 2 and 5, so 2, 3, 4 and 5 stay.
    // One line further the bounds miss by two millionths, and just 3 and 4 stay.
    EXPECT_EQ(Crop(grid, Cube(2.0000005, 4.9999995)), cube(2, 4));
    EXPECT_EQ(Crop(grid, Cube(2.000002, 4.999998)), cube(3, 2));
    EXPECT_EQ(Crop(grid, Cube(-kInfinity, kInfinity)), cube(0, 10));
    // The first point past 9.5 would be 10, but the grid ends at 9, so no points remain. The upper
    // bound 1e300 is far beyond what an integer index can hold and is limited to the grid.
    EXPECT_EQ(Crop(grid, Cube(9.5, 1e300)), cube(10, 0));
    EXPECT_TRUE(Crop(grid, {{0, 0, kInfinity}, {9, 9, kInfinity}}).IsEmpty());
}

TEST(Mesh3DGrid, SavesItsSizeAndMaskOnlyIfItHasThem)
{
    // The plain name holds the origin and the steps; sizes and mask have entries of their own.
    EXPECT_EQ(EntriesOf(Masked()),
              (Lines{"v_size int 3", "v_mask_dim int 3", "v_mask int 2x2", "v double 6"}));
    EXPECT_EQ(EntriesOf(HVMesh3DGrid()), Lines{"v double 6"});
    EXPECT_EQ(TagOf(Plain()), "3D Mesh Grid");
    for (const HVMesh3DGrid &grid : {Masked(), Plain(), HVMesh3DGrid()})
        ExpectRoundTrip(grid);

    Recorder storage;
    Write(storage, "v", Masked());
    EXPECT_EQ(storage.ReadDoubleArray("v"), Vector<double>({1, 2, 3, 0.5, 1, 2}));
    Write(storage, "v_size", Vector<int>({4, 4, 4}));
    EXPECT_EQ(ReadAs<HVMesh3DGrid>(storage, "v"), Masked()) << "the mask decides the sizes";
    // A size array must have three entries, even though the mask that is still stored would decide
    // the sizes.
    Write(storage, "v_size", Vector<int>({2, 3}));
    EXPECT_EQ(ReportsOf([&] { EXPECT_TRUE(ReadAs<HVMesh3DGrid>(storage, "v").IsEmpty()); }),
              Lines{"ReadFromArray(HVMesh3DGrid): Incorrect size array."});
}

TEST(Mesh3D, SharesItsValuesAndSilentlyFitsTheGridToThem)
{
    const HVFloatArray values = Values();
    const HVMesh3D mesh(Masked(), values);
    EXPECT_EQ(mesh.FloatData().Pointer(), values.Pointer());
    EXPECT_EQ(
        InfoOf(mesh),
        "Size = 2 x 3 x 4, Origin = (1,2,3), dx = 0.5, dy = 1, dz = 2. Float. Mask = 3 points.\n");
    EXPECT_EQ(InfoOf(HVMesh3D({}, Values<double>())),
              "Size = 2 x 3 x 4, Origin = (0,0,0), h = 1. Double\n");
    // Flat values turn the grid into 2 x 3 x 1; the mask no longer fits and is dropped without a
    // report.
    EXPECT_EQ(HVMesh3D(Masked(), Counting<double>(2, 3)).Grid(), ChangeSize(Plain(), 2, 3, 1));
    EXPECT_EQ(HVMesh3D(Masked(), HVFloatArray()), HVMesh3D());

    EXPECT_EQ(ApplyMask(RemoveMask(mesh), ThreePoints()), mesh);
    // A mask of the wrong size is reported, and the mesh keeps the one it had.
    EXPECT_EQ(ReportsOf([&] { EXPECT_EQ(ApplyMask(mesh, HVMask(2, 3, 1)), mesh); }),
              Lines{"ApplyMask(HVMesh3D,HVMask): Incompatible mask size."});
}

TEST(Mesh3D, WorksInEitherPrecisionButDoesNotMixThem)
{
    const HVMesh3D floats(Masked(), Values()), doubles(Masked(), Values<double>());
    EXPECT_EQ(ConvertToDouble(floats), doubles);
    EXPECT_EQ(ConvertToFloat(doubles), floats);
    for (const HVMesh3D &mesh : {floats, doubles}) {
        // The range covers values outside the mask too: 0 lies at offset 0, which the mask leaves
        // out.
        EXPECT_EQ(HVRegion1D(0, 23), ValueRange(mesh));
        EXPECT_EQ(std::pair(Minimum(mesh), Maximum(mesh)), std::pair(0.0, 23.0));
        EXPECT_EQ((mesh - (mesh - mesh)), mesh);
    }
    // Infinity is the neutral start of a minimum, and it is what remains when there are no values.
    EXPECT_EQ(Minimum(HVMesh3D()), kInfinity);

    EXPECT_EQ(ReportsOf([&] {
                  // Mask and precision both differ here. The report names the grids, so those are
                  // compared first, and the mask counts as part of them.
                  EXPECT_EQ(floats - RemoveMask(doubles), HVMesh3D());
                  EXPECT_EQ(floats - doubles, HVMesh3D());
                  // A mutable copy exists for floats only, so the report is that of FloatData.
                  EXPECT_EQ(MutableCopy(doubles), HVMesh3D());
                  floats.DoubleData();
              }),
              (Lines{"HVMesh3D-HVMesh3D: The grids have different dimensions",
                     "HVMesh3D-HVMesh3D: Both meshes need to be double or float, use "
                     "ConvertToFloat or ConvertToDouble first",
                     "HVMesh3D::FloatData: Array saved as double.",
                     "HVMesh3D::DoubleData: Array saved as float."}));
}

TEST(Mesh3D, CropTakesTheValuesOfThePointsThatStay)
{
    const HVMesh3D mesh(Masked(), Values<double>());
    EXPECT_EQ(BoundingBox(mesh), HVRegion3D(kOrigin, {1.5, 4, 9}));
    // A crop that cuts nothing off keeps the mask, unlike the crops below.
    EXPECT_EQ(Crop(mesh, BoundingBox(mesh)), mesh);
    // NaN bounds cut nothing off either, but the result has lost its mask.
    EXPECT_EQ(Crop(mesh, Cube(kNaN, kNaN)), RemoveMask(mesh));
    // Of x = 1, 1.5 the second stays, of y = 2, 3, 4 the first two, and of z = 3, 5, 7, 9 just 7.
    // Their offsets are 1 + 2(0 + 3·2) = 13 and 1 + 2(1 + 3·2) = 15.
    EXPECT_EQ(Crop(mesh, {{1.2, -kInfinity, 6}, {kInfinity, 3.5, 8}}),
              HVMesh3D({{1.5, 2, 7}, 0.5, 1, 2, 1, 2, 1}, Matrix<double>({{13}, {15}})));

    // The planes lie at z = 3 and z = 5, so 3.5 to 4.5 holds no points although the box overlaps
    // the mesh.
    const HVRegion3D betweenPlanes({0, 0, 3.5}, {9, 9, 4.5}),
        justPast({1.7, 4.5, 10}, {99, 99, 99});
    for (const HVRegion3D &box : {betweenPlanes, justPast, Cube(1e300, kInfinity)})
        EXPECT_EQ(Crop(mesh, box), HVMesh3D());
    EXPECT_EQ(Crop(HVMesh3D(), Cube(1, 2)), HVMesh3D());
}

TEST(Mesh3D, SavesItsGridOnlyIfThatIsNotStandard)
{
    const HVMesh3D standard(ApplyMask(HVMesh3DGrid(), ThreePoints()), Values());
    const HVMesh3D placed(Plain(), Values<double>());
    const HVMesh3D noPoints = ApplyMask(placed, HVMask(2, 3, 4));
    // Origin 0 and step 1 are the standard, so no v_loc is written; the mask is saved all the
    // same.
    EXPECT_EQ(EntriesOf(standard),
              (Lines{"v_bbox3D double 6", "v_dom_dim int 3", "v_dom int 2x2", "v float 2x3x4"}));
    EXPECT_EQ(EntriesOf(placed), (Lines{"v_bbox3D double 6", "v_loc double 6", "v double 2x3x4"}));
    EXPECT_EQ(EntriesOf(HVMesh3D()), (Lines{"v_bbox3D double 0", "v float 0"}));
    EXPECT_EQ(TagOf(placed), "3D Mesh");
    for (const HVMesh3D &mesh : {standard, placed, noPoints, HVMesh3D()})
        ExpectRoundTrip(mesh);
}

TEST(Mesh3D, ReadExpandsOneValueForEachMaskPoint)
{
    Recorder storage;
    // This write supplies the grid and the mask; the later ones replace just the values under v.
    Write(storage, "v", HVMesh3D(Masked(), Values()));
    HVMutableFloatArray expanded = Values();
    expanded = 0;
    // The three saved values go to the offsets of the mask in order, and the other points become
    // 0.
    expanded(1) = 7, expanded(2) = 8, expanded(23) = 9;

    Write(storage, "v", Vector<int>({7, 8, 9}));
    EXPECT_EQ(ReadAs<HVMesh3D>(storage, "v"), HVMesh3D(Masked(), expanded));
    Write(storage, "v", Counting<float>(4));
    // Four values do not match three mask points, so they are taken as a plain array. The grid
    // then follows their shape and the mask is dropped.
    EXPECT_EQ(ReadAs<HVMesh3D>(storage, "v"), HVMesh3D(Plain(), Counting<float>(4)));
}

TEST(MutableMesh3D, WritesReachEveryoneWhoSharesTheValues)
{
    HVMutableFloatMesh3D twos(Masked());
    twos.FloatData() = 2;
    const HVMutableFloatArray values = Values();
    // The mesh works directly on this array, so the steps below can be read off from it at the
    // end.
    HVMutableFloatMesh3D mesh(Plain(), values);
    // Sets a separate copy to zero; if it shared its values, the sums below would start from 0.
    MutableCopy(mesh) *= 0;
    mesh += twos;
    mesh *= twos;
    mesh -= twos;
    mesh *= 3;
    mesh /= twos;
    // Each value v becomes ((v + 2)·2 - 2)·3 / 2 = 3v + 3, so 0 to 23 turns into 3 to 72. The mask
    // of twos restricts nothing: the value at offset 0 changes too.
    EXPECT_EQ(ValueRange(values), HVRegion1D(3, 72));

    mesh.SetMask(ThreePoints());
    EXPECT_EQ(
        ReportsOf([&] {
            mesh.SetMask(HVMask(2, 3, 5));
            // Both meshes are 2 x 3 x 4, but origin and steps differ, and that is enough to refuse
            // the sum.
            HVMutableFloatMesh3D({}, values) += twos;
            EXPECT_EQ(HVMutableFloatMesh3D({1 << 11, 1 << 11, 1 << 10}), HVMesh3D());
        }),
        (Lines{"HVMutableFloatMesh3D::SetMask: Incompatible mask size", "A+=B: Incompatible sizes.",
               "HVMutableFloatArray(m,n,o): The array is too large."}));
    // The refused 2 x 3 x 5 mask has left the earlier one in place.
    EXPECT_EQ(mesh.Grid(), Masked());
}

TEST(MutableMesh3D, CanBeWrittenThroughACopyAfterItIsRead)
{
    Recorder storage;
    Write(storage, "v", HVMesh3D(Masked(), Values()));
    HVMutableFloatMesh3D mesh;
    Read(storage, "v", mesh);
    HVMutableFloatMesh3D copy = mesh;
    copy *= 2;
    // The copy shares its values with the mesh, so doubling it gives 2·23 = 46 there. The stored
    // array must stay as it was, which needs values separate from the storage.
    EXPECT_EQ(Maximum(mesh), 46);
    EXPECT_EQ(storage.ReadFloatArray("v"), Values());
}

TEST(VectorField3D, ComponentsMustFitEachOtherTheGridAndTheMask)
{
    const HVFloatArray full = Values(), flat = Counting<float>(2, 3);
    // A grid with sizes 0 takes its sizes from the components and keeps its origin and steps.
    const HVVectorField3D field(ChangeSize(Plain(), 0, 0, 0), full, full, full);
    EXPECT_EQ(field.Grid(), Plain());
    EXPECT_TRUE(HVDetail::HasShape(full, field.m(), field.n(), field.o()));
    const HVMesh3D mesh(Plain(), full);
    EXPECT_TRUE(HVDetail::HasShape(full, mesh.m(), mesh.n(), mesh.o()));
    EXPECT_EQ(field.Z().Pointer(), full.Pointer());
    EXPECT_EQ(RemoveMask(ApplyMask(field, ThreePoints())).Grid(), Plain());

    const std::string incompatible = "HVVectorField3D(Grid,X,Y,Z): Incompatible sizes.";
    EXPECT_EQ(ReportsOf([&] {
                  EXPECT_TRUE(HVVectorField3D(Plain(), full, full, flat).X().IsEmpty());
                  // The three flat components agree with each other but not with the 2 x 3 x 4
                  // grid, and nothing is adjusted to fit.
                  EXPECT_TRUE(HVVectorField3D(Plain(), flat, flat, flat).Grid().IsEmpty());
                  EXPECT_EQ(ApplyMask(field, HVMask(2, 3, 1)).Grid(), Plain());
              }),
              (Lines{incompatible, incompatible,
                     "ApplyMask(HVVectorField3D,HVMask): Incompatible mask size."}));
}

TEST(VectorField3D, MaximumLengthPassesOverWhatAFloatCannotHold)
{
    const HVVectorField3D field({}, Vector<float>({2, kNaN, 1e20, 1}), Vector<float>({3, 0, 0, 0}),
                                Vector<float>({-6, 9, 0, 0}));
    // (2, 3, -6) has length √(4 + 9 + 36) = 7. The vector with NaN is passed over, and so is 1e20,
    // whose square 1e40 is beyond the range of a float.
    EXPECT_EQ(MaximumLength(field), 7);
    EXPECT_EQ(MaximumLength(HVVectorField3D()), 0);
}

TEST(VectorField3D, IsSavedWithItsMask)
{
    HVMutableFloatArray y = Values(), z = Values();
    // Offsets of 100 and 200 make the components differ, so a swap in saving or reading would
    // show.
    y += 100, z += 200;
    const HVVectorField3D masked(Masked(), Values(), y, z);
    EXPECT_EQ(EntriesOf(masked),
              (Lines{"v_bbox3D double 6", "v_X float 2x3x4", "v_Y float 2x3x4", "v_Z float 2x3x4",
                     "v_dom_dim int 3", "v_dom int 2x2", "v double 6"}));
    EXPECT_EQ(TagOf(masked), "3D Vector Field");
    EXPECT_EQ(InfoOf(masked),
              "Size = 2 x 3 x 4, Origin = (1,2,3), dx = 0.5, dy = 1, dz = 2. Mask = 3 points.\n");
    for (const HVVectorField3D &field : {masked, RemoveMask(masked), HVVectorField3D()})
        ExpectRoundTrip(field);

    HVVectorField3D back = masked;
    // A failed read does not leave the old field in place: the components are empty afterwards.
    EXPECT_EQ(ReportsOf([&] { Read(Recorder(), "v", back); }), Lines{"Recorder: no v"});
    EXPECT_TRUE(back.X().IsEmpty());
}

} // namespace
