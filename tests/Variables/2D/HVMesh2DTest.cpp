/*
 * Exercises 2D meshes that pair a grid with an array of values, their writable double precision
 * form, and a banded form that keeps one value for each mask point. Many cases build on one 4 x 2
 * grid, with or without its mask, and on the same three numbers, either as a list or spread over
 * the full array. Bad input shows up as report lines, which the tests compare completely and in
 * order, along with the state of the result. Writable meshes share their arrays, so several tests
 * inspect a second holder of the same values after a write.
 */
#include <ZEDozeva/Variables/2D/HVMesh2DBanded.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

using HVDetail::ReadAs;

namespace {

// Goes with a mesh that takes the size of its values instead of the grid's, as when three floats
// on the 4 x 2 grid give a 3 x 1 mesh.
const Lines kResized{"HVMesh(Grid,Array): Grid size is incompatible."};

/// 4 x 2, with the offsets 1, 2 and 5.
HVMesh2DGrid Masked()
{
    // Each inner list is a column holding the first and last offset of a run: {1, 2} covers 1 and
    // 2, {5, 5} covers 5 alone. Offsets count down the first dimension, so 5 = 1 + 4 * 1 is row 1
    // of column 1.
    return {{1, 2}, 0.5, 0.5, HVMask(Matrix<int>({{1, 2}, {5, 5}}), 4, 2, 1)};
}

HVMesh2DGrid Plain()
{
    return RemoveMask(Masked());
}

template <class T = double>
HVMutableArray<T> Listed()
{
    return Vector<T>({7, 8, 9});
}

// Holds the numbers of Listed() at their mask points: 7 and 8 at offsets 1 and 2, 9 at offset 5,
// and 0 outside the mask.
template <class T = double>
HVArray<T> Expanded()
{
    return Matrix<T>({{0, 7, 8, 0}, {0, 9, 0, 0}});
}

TEST(Mesh2D, ExpandsOnlyAColumnOfDoublesForTheMask)
{
    EXPECT_EQ(HVMesh2D(Masked(), Listed()), HVMesh2D(Masked(), Expanded()));

    HVMesh2D mesh;
    // Three floats match the three mask points as well, but a list of floats is taken as it is, so
    // the grid shrinks to 3 x 1 and loses its mask.
    EXPECT_EQ(ReportsOf([&] { mesh = {Masked(), Listed<float>()}; }), kResized);
    EXPECT_EQ(mesh.Grid(), ChangeSize(Plain(), 3, 1));
    // Three doubles in a row instead of a column are not expanded either.
    EXPECT_EQ(ReportsOf([&] { mesh = {Masked(), Counting<double>(1, 3)}; }), kResized);
    EXPECT_EQ(mesh.Grid(), ChangeSize(Plain(), 1, 3));
}

TEST(Mesh2D, ItsGridAlwaysHasTheSizeOfItsValues)
{
    // A grid of size 0 x 0 still supplies the origin and the steps.
    EXPECT_EQ(HVMesh2D(ChangeSize(Plain(), 0, 0), Expanded()).Grid(), Plain());
    EXPECT_EQ(HVMesh2D(Masked(), HVDoubleArray()), HVMesh2D());
    EXPECT_EQ(ReportsOf([] { EXPECT_EQ(HVMesh2D(Plain(), Counting<float>(4, 2, 2)), HVMesh2D()); }),
              Lines{"HVMesh(Grid,Array): Array is three dimensional."});

    // The zero step passes while the mask gives the size, but the 2 x 2 values force a resize, and
    // that refuses the step. Hence two reports and an empty mesh.
    const HVMesh2DGrid withoutStep({0, 0}, 0, 1, Masked().Mask());
    // 65536 * 65536 = 2^32 elements, which is more than an int can count.
    const HVMesh2DGrid tooLarge(1 << 16, 1 << 16);
    EXPECT_EQ(ReportsOf([&] {
                  EXPECT_EQ(HVMesh2D(withoutStep, Counting<double>(2, 2)), HVMesh2D());
                  EXPECT_EQ(HVMutableDoubleMesh2D(tooLarge), HVMesh2D());
              }),
              (Lines{kResized[0], "HVMeshGrid(origin,dx,dy,m,n): One of the size is zero.",
                     "HVMutableDoubleArray(m,n,o): The array is too large."}));
}

TEST(Mesh2D, KeepsItsPrecisionUntilConverted)
{
    const HVMesh2D doubles(Masked(), Expanded()), floats(Masked(), Expanded<float>());
    // The numbers are equal, so the precision itself takes part in the comparison.
    EXPECT_NE(doubles, floats);
    EXPECT_EQ(ConvertToFloat(doubles), floats);
    EXPECT_EQ(ConvertToDouble(floats), doubles);
    // A conversion to the precision the mesh already has hands back the same array, not a copy.
    EXPECT_EQ(ConvertToDouble(doubles).DoubleData().Pointer(), doubles.DoubleData().Pointer());
    EXPECT_EQ(ConvertToFloat(HVMesh2D()), HVMesh2D());
    // The lower end 0 comes from the points outside the mask, which count as values too.
    EXPECT_EQ(ValueRange(floats), HVRegion1D(0, 9));
    EXPECT_EQ(ReportsOf([&] { doubles.FloatData(), floats.DoubleData(); }),
              (Lines{"HVMesh2D::FloatData: Array saved as double.",
                     "HVMesh2D::DoubleData: Array saved as float."}));
    EXPECT_EQ(InfoOf(doubles), "4x2 mesh, origin = (1,2), h = 0.5. Double. Mask = 3 points.\n");
    EXPECT_EQ(InfoOf(RemoveMask(floats)), "4x2 mesh, origin = (1,2), h = 0.5. Float\n");
    EXPECT_EQ(InfoOf(HVMesh2D()), "Empty.\n");
}

TEST(Mesh2D, TakesOnlyAMaskOfItsOwnSize)
{
    const HVMesh2D mesh(Plain(), Counting<float>(4, 2));
    EXPECT_EQ(ApplyMask(mesh, Masked().Mask()), HVMesh2D(Masked(), mesh.FloatData()));
    // The second mask agrees in its first two dimensions and is refused for its two layers. The
    // mesh comes back as it was.
    for (const HVMask &mask : {HVMask(4, 3, 1), HVMask(4, 2, 2)})
        EXPECT_EQ(ReportsOf([&] { EXPECT_EQ(ApplyMask(mesh, mask), mesh); }),
                  Lines{"ApplyMask(HVMesh2D,HVMask): Incompatible mask size."});
}

TEST(Mesh2D, SavesItsGridOnlyIfThatIsNotStandard)
{
    // The default grid takes its size from the values and still counts as standard, so no location
    // is stored.
    const HVMesh2D standard(HVMesh2DGrid(), Expanded<float>());
    // Here the mask alone makes the grid worth storing; its two runs become the 2 x 2 integer
    // entry.
    const HVMesh2D masked(ApplyMask(HVMesh2DGrid(), Masked().Mask()), Counting<double>(4, 2));
    EXPECT_EQ(EntriesOf(standard), (Lines{"v_bbox2D double 4", "v float 4x2"}));
    EXPECT_EQ(EntriesOf(masked), (Lines{"v_bbox2D double 4", "v_loc double 4", "v_dom_dim int 2",
                                        "v_dom int 2x2", "v double 4x2"}));
    EXPECT_EQ(EntriesOf(HVMesh2D()), (Lines{"v_bbox2D double 0", "v float 0"}));
    EXPECT_EQ(TagOf(standard), "2D Mesh");
    for (const HVMesh2D &mesh : {standard, masked, HVMesh2D(Plain(), Expanded()), HVMesh2D()})
        ExpectRoundTrip(mesh);
}

TEST(Mesh2D, ReadExpandsMaskValuesOfAnyShapeAndRefusesThreeDimensions)
{
    Recorder storage;
    const auto read = [&] { return ReadAs<HVMesh2D>(storage, "v"); };
    Write(storage, "v", HVMesh2D(Masked(), Expanded()));

    // The inner lists are columns, so this is a 1 x 3 row of shorts, put in place of the values
    // while the grid entries stay. The constructor would not expand a row, but reading does, and
    // the shorts arrive as floats.
    Write(storage, "v", Matrix<short>({{7}, {8}, {9}}));
    EXPECT_EQ(read(), HVMesh2D(Masked(), Expanded<float>()));
    // Five values match neither the three mask points nor the 4 x 2 grid, so the grid gives way.
    Write(storage, "v", Counting<double>(5));
    EXPECT_EQ(ReportsOf([&] { EXPECT_EQ(read().Grid(), ChangeSize(Plain(), 5, 1)); }), kResized);
    // The number of elements equals the number of mask points, yet the third dimension rules the
    // array out.
    Write(storage, "v", Counting<double>(1, 1, 3));
    EXPECT_EQ(ReportsOf([&] { EXPECT_EQ(read(), HVMesh2D()); }),
              Lines{"Read(HVMesh2D): Can not read a three dimensional array."});

    Write(storage, "v", Expanded());
    // A stored mask with two layers costs the mesh its whole location: the result has the standard
    // grid of size 4 x 2, not the saved origin and steps.
    Write(storage, "v_dom", HVMask(4, 2, 2));
    EXPECT_EQ(ReportsOf([&] { EXPECT_EQ(read(), HVMesh2D(HVMesh2DGrid(4, 2), Expanded())); }),
              Lines{"HVMeshGrid(origin,dx,dy,mask): Passing in a 3D Mask."});
}

TEST(MutableMesh2D, WritesReachEveryoneWhoSharesTheValues)
{
    const HVMutableDoubleArray values(4, 2);
    HVMutableDoubleMesh2D mesh(Plain(), values);
    // The masked mesh writes into the same array, and the fill reaches all eight values, not just
    // the three mask points.
    ApplyMask(mesh, Masked().Mask()) = 3;
    // This has to be a deep copy, since the operations below change the shared array while they
    // use it as an operand.
    const HVMutableDoubleMesh2D threes = Copy(mesh);
    mesh *= Counting<double>(4, 2);
    mesh += threes;
    mesh /= threes;
    mesh *= 2;
    mesh -= threes;
    mesh *= threes;
    // For the value at offset k the steps give 3k, 3k + 3, k + 1, 2k + 2, 2k - 1 and finally 6k -
    // 3, so offset 2 ends at 9.
    EXPECT_EQ(values, Matrix<double>({{-3, 3, 9, 15}, {21, 27, 33, 39}}));
    // One unsuitable operand gives two reports: first its double data is refused, then the sizes
    // do not match.
    EXPECT_EQ(ReportsOf([&] { mesh += ConvertToFloat(threes); }),
              (Lines{"HVMesh2D::DoubleData: Array saved as float.", "A+=B: Incompatible sizes."}));
    // Copy gives doubles even for a float mesh, and these small integers survive the way through
    // float exactly.
    EXPECT_EQ(Copy(ConvertToFloat(mesh)), mesh);
}

TEST(MutableMesh2D, WritesToWhatTheMeshReadsOrNowhere)
{
    // The mesh is passed by value but still shares its array with the caller's; the last check of
    // this test depends on that.
    const auto rangeAfterFill = [](HVMutableDoubleMesh2D mesh) { return ValueRange(mesh = 5); };
    const HVRegion1D filled(5, 5);
    EXPECT_EQ(rangeAfterFill(HVMutableDoubleMesh2D(Masked())), filled);
    EXPECT_EQ(rangeAfterFill({Masked(), Listed()}), filled);
    // NaN is unequal to itself, so comparing grids cannot show that this one was kept. The fill
    // has to arrive all the same.
    EXPECT_EQ(rangeAfterFill({HVMesh2DGrid({kNaN, 0}, 1, 1, 3, 1), Listed()}), filled);
    // The default grid is resized to 3 x 1, which leaves the mesh unwritable, so the fill is
    // dropped and 7 to 9 remain.
    EXPECT_EQ(rangeAfterFill({HVMesh2DGrid(), Listed()}), HVRegion1D(7, 9));

    const HVMutableDoubleArray column = Listed();
    // The mask covers all of a 3 x 1 grid, so the column is both a list of mask values and a full
    // array. The fill must reach the column itself and not an expanded copy.
    rangeAfterFill({ApplyMask(Plain(), HVMask(Vector<char>({1, 1, 1}))), column});
    EXPECT_EQ(ValueRange(column), filled);
}

TEST(MutableMesh2D, WritesToValuesOfItsOwnOnceItIsReadOrAssigned)
{
    const HVMesh2D fixed(Plain(), Expanded()), floats = ConvertToFloat(fixed);
    Recorder storage;
    Write(storage, "doubles", fixed);
    Write(storage, "floats", floats);

    // The default grid has to be resized, which leaves the mesh unwritable at first.
    for (const HVMesh2DGrid &grid : {HVMesh2DGrid(3, 1), HVMesh2DGrid()}) {
        const HVMutableDoubleArray former = Listed();
        HVMutableDoubleMesh2D mesh(grid, former);
        // Reading gives the mesh an array of its own, which also makes it writable after a resize.
        // Doubling then turns the range 0 to 9 into 0 to 18.
        Read(storage, "doubles", mesh);
        ApplyMask(mesh, Masked().Mask()) *= 2;
        EXPECT_EQ(ValueRange(mesh), HVRegion1D(0, 18));

        // Assigning through the base class must not let the mesh write into the array of the
        // source; the last lines of the loop check that it stayed as it was.
        static_cast<HVMesh2D &>(mesh) = fixed;
        mesh *= 3;
        EXPECT_EQ(ValueRange(mesh), HVRegion1D(0, 27));

        Read(storage, "floats", mesh);
        // After floats are read there are no doubles to write to, so the fill is reported and the
        // values stay.
        EXPECT_EQ(ReportsOf([&] { mesh = 1; }),
                  Lines{"HVMesh2D::DoubleData: Array saved as float."});
        EXPECT_EQ(mesh, floats);
        EXPECT_EQ(former, Listed());
        EXPECT_EQ(fixed.DoubleData(), Expanded());
    }
}

TEST(BandedMesh2D, NeedsOneColumnForTheMask)
{
    // Builds a banded mesh from the arguments and returns the reports, after checking that grid,
    // mesh and data are all empty.
    const auto refusal = [](const auto &...arguments) {
        return ReportsOf([&] {
            const HVMutableMesh2DBanded banded(arguments...);
            EXPECT_TRUE(banded.Grid().IsEmpty() && banded.IsEmpty() && banded.Data().IsEmpty());
        });
    };
    const std::string at = "HVMesh2DBanded(grid,values): ";
    // The 3 x 2 array is no list either, but the missing mask is the one thing reported.
    EXPECT_EQ(refusal(Plain(), Counting<double>(3, 2)),
              Lines{at + "Mask needs to be defined for the grid."});
    EXPECT_EQ(refusal(Masked(), Counting<double>(1, 3)),
              Lines{at + "Array needs to be a list of numbers."});
    EXPECT_EQ(
        refusal(Masked(), Counting<double>(4)),
        Lines{at + "Invalid number of points in array.  Needs to equal mask.NumberOfPoints()."});
    EXPECT_EQ(refusal(Plain()),
              Lines{"HVMesh2DBanded(grid): Mask needs to be defined for the grid."});
    // An empty array counts as no data, not as a mistake, so nothing is reported.
    EXPECT_EQ(refusal(Masked(), HVMutableDoubleArray()), Lines{});
}

TEST(BandedMesh2D, ExchangesOnlyTheMaskPointsWithFullMeshes)
{
    HVMutableDoubleMesh2D full(Masked(), Counting<double>(4, 2));
    // The banded mesh gets a copy of the values at offsets 1, 2 and 5; the full mesh does not see
    // the later changes.
    HVMutableMesh2DBanded banded = ConvertToBanded(full);
    EXPECT_EQ(banded.Data(), Vector<double>({1, 2, 5}));

    // The operand has a mask without points and is accepted, so its mask is not compared. The
    // products are 1 * 7, 2 * 8 and 5 * 9.
    banded *= HVMesh2D(ApplyMask(Plain(), HVMask(4, 2, 1)), Expanded());
    EXPECT_EQ(banded.Data(), Vector<double>({7, 16, 45}));
    CopyValues(banded, HVMesh2D(Plain(), Expanded()));
    EXPECT_EQ(ConvertToFull(banded), HVMesh2D(Masked(), Expanded()));
    EXPECT_EQ(ConvertToFull(HVMesh2DBanded()), HVMesh2D());
    EXPECT_EQ(ValueRange(banded), HVRegion1D(7, 9));
    full -= banded;
    // Offsets 1, 2 and 5 become 1 - 7, 2 - 8 and 5 - 9, and the other points keep their numbers.
    EXPECT_EQ(full.DoubleData(), Matrix<double>({{0, -6, -6, 3}, {4, -4, 6, 7}}));

    HVMutableMesh2DBanded sum(Masked());
    sum = 2;
    sum += banded;
    sum *= banded;
    sum -= banded;
    sum *= 0.5;
    // The first value goes 2, 9, 63, 56, 28 through the five steps.
    EXPECT_EQ(sum.Data(), Vector<double>({28, 36, 45}));
}

TEST(BandedMesh2D, UnsuitableOperandsAreReportedAndChangeNothing)
{
    HVMutableMesh2DBanded banded(Masked(), Listed());
    // The run from 0 to 2 also has three points, so the lists are equally long and just the
    // positions differ.
    const HVMesh2DGrid otherMask = ApplyMask(Plain(), HVMask(Vector<int>({0, 2}), 4, 2, 1));
    const HVMesh2D elsewhere(HVMesh2DGrid(), Expanded()), floats(Masked(), Expanded<float>());
    HVMutableDoubleMesh2D full(otherMask, Counting<double>(4, 2));
    const std::string copy = "CopyValues(HVMesh2D,HVMesh2DBanded): ";
    const std::string asFloat = "HVMesh2D::DoubleData: Array saved as float.";

    EXPECT_EQ(
        ReportsOf([&] {
            banded -= HVMesh2DBanded(otherMask, Listed());
            // CopyValues accepts a mesh without a mask, but a mask that is present has to be the
            // same one.
            CopyValues(banded, full);
            CopyValues(banded, elsewhere);
            CopyValues(banded, floats);
            banded *= elsewhere;
            banded *= floats;
            full -= banded;
            EXPECT_TRUE(ConvertToBanded(elsewhere).IsEmpty());
            EXPECT_TRUE(ConvertToBanded(floats).IsEmpty());
        }),
        (Lines{"HVMutableMesh2DBanded-=HVMesh2DBanded: Incompatiable grids",
               copy + "Grid needs to be the same", copy + "Not defined on the same region of space",
               copy + "The mesh needs to be double precision.",
               "HVMutableMesh2DBanded*=HVMesh2D: Incompatible grids", asFloat,
               "HVMutableDoubleMesh2D-=HVMesh2DBand: Incompatible grids",
               "ConvertToBanded(HVMesh2D): The mesh needs to have a mask defined", asFloat}));
    EXPECT_EQ(banded.Data(), Listed());
    EXPECT_EQ(full.DoubleData(), Counting<double>(4, 2));
}

TEST(BandedMesh2D, NeedsAMeshThatCanBeWrittenUnlessThereIsNoPoint)
{
    HVMutableDoubleMesh2D full;
    HVMutableMesh2DBanded banded;
    // An empty mesh has no precision, which is all that the copy asks of it.
    EXPECT_EQ(ReportsOf([&] { full -= banded, banded *= full, CopyValues(banded, full); }),
              Lines{"CopyValues(HVMesh2D,HVMesh2DBanded): The mesh needs to be double precision."});
    EXPECT_TRUE(full.IsEmpty() && banded.IsEmpty());

    // The writable mesh now holds floats, so it has no array that a subtraction could change.
    static_cast<HVMesh2D &>(full) = HVMesh2D(Masked(), Expanded<float>());
    const HVMesh2DBanded listed(Masked(), Listed());
    EXPECT_EQ(ReportsOf([&] { full -= listed; }),
              Lines{"HVMutableDoubleMesh2D-=HVMesh2DBand: The mesh is not writable."});
    EXPECT_EQ(full, HVMesh2D(Masked(), Expanded<float>()));
}

TEST(BandedMesh2D, CanBeWrittenAfterItIsRead)
{
    Recorder storage;
    Write(storage, "v", HVMesh2DBanded(Masked(), Listed()));
    HVMutableMesh2DBanded banded;
    HVMutableDoubleMesh2D full;
    Read(storage, "v", banded);
    // The same entry serves both kinds: the list is kept for the banded mesh and expanded to 4 x 2
    // for the full one.
    Read(storage, "v", full);

    const HVMesh2DBanded view = banded;
    banded *= full;
    full -= banded;
    // The view sees the squares because it shares the array of the banded mesh.
    EXPECT_EQ(view.Data(), Vector<double>({49, 64, 81}));
    // The mask points become 7 - 49, 8 - 64 and 9 - 81 = -72, and the rest stay 0.
    EXPECT_EQ(ValueRange(full), HVRegion1D(-72, 0));
    EXPECT_EQ(storage.ReadDoubleArray("v"), Listed());
}

TEST(BandedMesh2D, IsSavedAsAMeshWithAListOfValues)
{
    const HVMesh2DBanded banded(Masked(), Listed());
    const HVMesh2DBanded noPoints = HVMutableMesh2DBanded(ApplyMask(Plain(), HVMask(4, 2, 1)));
    EXPECT_EQ(EntriesOf(banded), (Lines{"v_bbox2D double 4", "v_loc double 4", "v_dom_dim int 2",
                                        "v_dom int 2x2", "v double 3"}));
    // Unlike an empty full mesh, an empty banded one also stores its location and an empty mask.
    EXPECT_EQ(EntriesOf(HVMesh2DBanded()),
              (Lines{"v_bbox2D double 0", "v_loc double 4", "v_dom int 0", "v double 0"}));
    EXPECT_EQ(TagOf(banded), "2D Mesh");
    for (const HVMesh2DBanded &value : {banded, noPoints, HVMesh2DBanded()})
        ExpectRoundTrip(value);

    Recorder storage;
    Write(storage, "v", banded);
    EXPECT_EQ(ReadAs<HVMesh2D>(storage, "v"), HVMesh2D(Masked(), Expanded()));
    EXPECT_EQ(InfoOf(banded), "4x2 banded mesh, origin = (1,2), h = 0.5. Mask = 3 points.\n");
    // A mesh without mask points prints as empty although its grid is 4 x 2.
    EXPECT_EQ(InfoOf(noPoints), "Empty.\n");
}

} // namespace
