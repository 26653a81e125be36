/*
 * Tests grids of prisms, made of a 2D triangular grid and an array of heights with a row per point
 * and a column per slice, and the data placed on them. A mesh has a value per point and slice,
 * whereas a vector field has its components per triangle and slice, so the two need arrays of
 * different sizes. Saving puts the entries of the data in front of those of the grid.
 */
#include <ZEDozeva/Variables/3D/HVPrismMesh3D.h>
#include <ZEDozeva/Variables/3D/HVPrismVectorField3D.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

namespace {

// Two triangles that share the side from point 0 to point 2. The points are (0, 1), (2, 3), (4, 5)
// and (6, 7).
HVTriangularGrid2D Base()
{
    return {Matrix<int>({{0, 1, 2}, {0, 2, 3}}), Counting<double>(2, 4)};
}

/// 2 triangles, 4 points and 3 slices.
HVPrismGrid3D Prisms(const HVTriangularGrid2D &xy = Base())
{
    return {xy, Counting<float>(4, 3)};
}

/// The given entries, and then those of `Prisms()`.
Lines BeforeTheGrid(Lines entries)
{
    entries.insert(entries.end(), {"v_bbox3D double 6", "v_z float 4x3", "v_bbox2D double 4",
                                   "v_pts double 2x4", "v int 3x2"});
    return entries;
}

TEST(PrismGrid3D, ArraysThatDoNotFitAreReportedAndLeaveItEmpty)
{
    EXPECT_EQ(RefusalOf<HVPrismGrid3D>(Base(), Counting<float>(3, 4, 2)),
              Lines{"HVPrismGrid3D(xy,z): z is a 3D array"});
    // Three rows and four columns are the right numbers the wrong way round: the rows have to
    // match the 4 points.
    EXPECT_EQ(RefusalOf<HVPrismGrid3D>(Base(), Counting<float>(3, 4)),
              Lines{"HVPrismGrid3D(xy,z): z.n()!=xy.NumberOfPoints()"});

    // Has a row for each of the 2 triangles and a column for each of the 3 slices, while perPoint
    // has the 4 rows that a mesh would need.
    const HVFloatArray good = Counting<float>(2, 3);
    const HVFloatArray perPoint = Counting<float>(4, 3);
    const std::string field = "HVPrismVectorField3D(grid,x,y,z): Size of ";
    EXPECT_EQ(RefusalOf<HVPrismMesh3D>(Prisms(), Counting<float>(4, 3, 2)),
              Lines{"HVPrismMesh3D(grid,values): Size of value array incorrect."});
    // All three components are wrong here, yet only x is reported: checking goes in the order x,
    // y, z and stops at the first misfit.
    EXPECT_EQ(RefusalOf<HVPrismVectorField3D>(Prisms(), perPoint, perPoint, perPoint),
              Lines{field + "x is incorrect."});
    EXPECT_EQ(RefusalOf<HVPrismVectorField3D>(Prisms(), good, Counting<float>(2, 2), good),
              Lines{field + "y is incorrect."});
    EXPECT_EQ(RefusalOf<HVPrismVectorField3D>(Prisms(), good, good, Counting<float>(2, 3, 2)),
              Lines{field + "z is incorrect."});
}

TEST(PrismGrid3D, DescribesAllItsSlices)
{
    EXPECT_EQ(InfoOf(Prisms(AddNextTriangleInformation(Base()))),
              "2 triangles, 4 points, 3 slices, connected triangles.\n");
    // The heights run from 0 to 11, so z covers the first slice through the last. x and y come
    // from the 2D points.
    EXPECT_EQ(BoundingBox(Prisms()), HVRegion3D({0, 1, 0}, {6, 7, 11}));

    const HVPrismGrid3D noHeights(Base(), Vector<float>({kNaN, kNaN, kNaN, kNaN}));
    // The 2D points are finite, but without any usable height the whole box is unset.
    EXPECT_FALSE(BoundingBox(noHeights).isSet);
    EXPECT_NE(noHeights, Prisms());
}

TEST(PrismGrid3D, SavesWithItsMeshesAndFields)
{
    const HVPrismMesh3D mesh(Prisms(), Counting<float>(4, 3));
    const HVFloatArray y = Matrix<float>({{1, 1}, {2, 2}, {3, 3}});
    // The components differ in content, so a swap while saving or reading would show.
    const HVPrismVectorField3D field(Prisms(), Counting<float>(2, 3), y, FlipJ(y));
    EXPECT_EQ(EntriesOf(mesh), BeforeTheGrid({"v_v float 4x3"}));
    EXPECT_EQ(EntriesOf(field),
              BeforeTheGrid({"v_vx float 2x3", "v_vy float 2x3", "v_vz float 2x3"}));
    EXPECT_EQ(ValueRange(mesh), HVRegion1D(0, 11));
    EXPECT_EQ(field.Y(), y);
    EXPECT_EQ(field.Z(), FlipJ(y));
    ExpectRoundTrip(mesh);
    ExpectRoundTrip(field);
    ExpectRoundTrip(HVPrismMesh3D());
    ExpectRoundTrip(HVPrismVectorField3D());
}

TEST(PrismGrid3D, ARecordKeepsTheOptionalPartsOfTheXYGrid)
{
    // The grids differ only in the point numbers of their 2D part, so a comparison of points,
    // triangles and heights alone would wrongly reuse the first record.
    ExpectRecordTellsApart(Prisms(), Prisms(AddPointNumbers(Base(), Counting<int>(4))));
}

} // namespace
