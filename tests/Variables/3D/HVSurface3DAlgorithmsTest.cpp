/*
 * Tests operations on triangulated surfaces, which come in two forms: offset form, with shared
 * points and a table of corner indices, and triangle form, with the nine coordinates of a triangle
 * in a column. OffsetForm turns the second into the first, and the other algorithms work on offset
 * form. The tests also check neighbour tables, flipping, combining and the spheres that Sphere
 * builds.
 */
#include <ZEDozeva/Variables/3D/HVSurface3DAlgorithms.h>

#include "Helpers/Arrays.h"
#include "Helpers/Reports.h"
#include "Shapes.h"

#include <climits>
#include <cmath>

namespace {

// The reverse of OffsetForm: writes out the corners of each triangle, so shared points are
// repeated.
HVSurface3D TriangleForm(const HVSurface3D &surface)
{
    HVMutableFloatArray corners(9, surface.NumberOfTriangles());
    // i % 3 picks the coordinate and i / 3 the corner, counted over all triangles. For i = 13 that
    // is y of corner 4, the middle corner of the second triangle.
    for (int i = 0; i < corners.Length(); ++i)
        corners(i) = surface.Points()(i % 3, surface.Connections()(i / 3));
    return HVSurface3D(corners);
}

TEST(OffsetForm, MergesEqualCornersAndDropsTrianglesThatAreNotFinite)
{
    const HVSurface3D merged = OffsetForm(HVSurface3D(Matrix<float>({
        {0, 0, 1, 1, 0, 0, 0, 1, 0},
        {5, 5, 5, 6, 6, 6, 7, 7, kNaN},
        {-0.0, 0, 1, 0, 1, 0, -1, 1, 0},
        {kInfinity, 5, 5, 6, 6, 6, 7, 7, 7},
    })));
    // The two finite triangles have 6 corners but 4 different points, with -0 and 0 taken as
    // equal. The points come out sorted by z, then y, then x, so (0, 0, 1) is number 3.
    EXPECT_EQ(merged.Connections(), Matrix<int>({{3, 0, 2}, {3, 2, 1}}));
    EXPECT_EQ(merged.NumberOfPoints(), 4);
    // Compares only the first three points. The last one was merged from x = 0 and x = -0, and the
    // test leaves open which of them is kept.
    EXPECT_EQ(TruncateSize(merged.Points(), 9), Matrix<float>({{1, 0, 0}, {-1, 1, 0}, {0, 1, 0}}));

    // A surface already in offset form shares its points with the result.
    EXPECT_EQ(OffsetForm(merged).Points().Pointer(), merged.Points().Pointer());
    EXPECT_EQ(OffsetForm(HVSurface3D(Vector<float>({0, 0, 0, 0, kNaN, 0, 0, 0, 0}))),
              HVSurface3D());
}

TEST(SurfaceAlgorithms, TheOthersSeeNoTrianglesInTriangleForm)
{
    const HVSurface3D corners = TriangleForm(Square());
    EXPECT_EQ(AddNextTriangleInformation(corners), HVSurface3D());
    EXPECT_EQ(FlipOrientation(corners), HVSurface3D());
    // The triangle form adds nothing to the sum and causes no failure, so callers have to convert
    // it first.
    EXPECT_EQ(corners + Square(), Square());
}

TEST(SurfaceAlgorithms, ANeighbourTableIsComputedKeptCheckedAndRemoved)
{
    const HVSurface3D surface = AddNextTriangleInformation(Square(Counting<float>(3, 4)));
    // An entry is 3 * triangle + side of the neighbour, or -1 at a border. Side 2 of the first
    // triangle meets entry 3, which is side 0 of the second, and that one points back to 2.
    EXPECT_EQ(surface.NextTriangles(), Matrix<int>({{-1, -1, 3}, {2, -1, -1}}));
    EXPECT_TRUE(surface.NormalsDefined());

    const HVSurface3D given = AddNextTriangleInformation(surface, Counting<int>(3, 2));
    // A table that is already there is kept and not computed again, even though these numbers do
    // not describe the real neighbours. Only the size of a given table is checked.
    EXPECT_EQ(AddNextTriangleInformation(given).NextTriangles(), Counting<int>(3, 2));
    // An empty array as the table removes the one the surface has.
    EXPECT_FALSE(AddNextTriangleInformation(surface, {}).NextTrianglesDefined());
    EXPECT_EQ(ReportsOf([&] {
                  EXPECT_EQ(AddNextTriangleInformation(surface, Counting<int>(3, 3)),
                            HVSurface3D());
              }),
              Lines{"AddNextTriangleInformation(HVSurface3D,HVIntArray): Invalid array size."});
}

TEST(SurfaceAlgorithms, FlippingReversesTrianglesAndNormals)
{
    const HVSurface3D surface = AddNextTriangleInformation(Square(Counting<float>(1, 4)));
    const HVSurface3D flipped = FlipOrientation(surface);
    // The first corner stays and the other two trade places, so (0, 1, 2) becomes (0, 2, 1).
    EXPECT_EQ(flipped.Connections(), Matrix<int>({{0, 2, 1}, {0, 3, 2}}));
    // Negating the normal 0 gives -0.0, which is why the expected value is written with a sign.
    EXPECT_EQ(flipped.Normals(), Matrix<float>({{-0.0}, {-1}, {-2}, {-3}}));
    EXPECT_FALSE(flipped.NextTrianglesDefined());
    // The neighbour table was dropped by the first flip but surface still has one, so this
    // equality does not depend on it.
    EXPECT_EQ(FlipOrientation(flipped), surface);
}

TEST(SurfaceAlgorithms, CombiningKeepsNormalsOnlyIfAllAreThreeByN)
{
    const HVSurface3D triangle(Vector<int>({2, 1, 0}), Counting<float>(3, 3),
                               Counting<float>(3, 3));
    const HVSurface3D square = Square(FlipJ(Counting<float>(3, 4)));
    const HVSurface3D both = square + triangle;
    // The square has 4 points, so the corners 2, 1, 0 of the added triangle become 6, 5, 4.
    EXPECT_EQ(both.Connections(), Matrix<int>({{0, 1, 2}, {0, 2, 3}, {6, 5, 4}}));
    EXPECT_EQ(both.Points(), CombineColumns(square.Points(), triangle.Points()));
    EXPECT_EQ(both.Normals(), CombineColumns(square.Normals(), triangle.Normals()));

    // No normals, or normals with 2 or 4 rows, on one of the surfaces cost the result its normals,
    // although the triangle has proper ones.
    for (const int rows : {0, 2, 4})
        EXPECT_FALSE((Square(Counting<float>(rows, 4)) + triangle).NormalsDefined()) << rows;
    EXPECT_EQ(Combine(HVList<HVSurface3D>()), HVSurface3D());
}

TEST(Sphere, IsClosedAndConsistentlyOriented)
{
    const double center[] = {1, -2, 3};
    for (const int n : {3, 4, 17}) {
        const HVSurface3D sphere = AddNextTriangleInformation(Sphere({1, -2, 3}, 2, n));
        // There are n - 2 rings of n points and the two poles; for n = 4 that makes 10.
        EXPECT_EQ(sphere.NumberOfPoints(), (n - 2) * n + 2);
        // Splitting the surface into separate triangles and merging equal corners gives the same
        // count, so no two points coincide and none is unused.
        EXPECT_EQ(OffsetForm(TriangleForm(sphere)).NumberOfPoints(), sphere.NumberOfPoints());

        const HVIntArray &corners = sphere.Connections();
        for (int side = 0; side < corners.Length(); ++side) {
            const int other = sphere.NextTriangles()(side);
            // Has to stop the test here: an entry of -1 would lead the next line to corner (0, 0),
            // which exists but has nothing to do with this side.
            ASSERT_GE(other, 0);
            // Neighbours run along a shared side in opposite directions, so the corner where this
            // side starts is the one where the other side ends. In the table for Square() above,
            // side 2 has neighbour 3, and both corner 2 and corner (1, 1) are point 2.
            EXPECT_EQ(corners(side), corners((other + 1) % 3, other / 3));
        }
        const HVFloatArray &normals = sphere.Normals();
        for (int p = 0; p < sphere.NumberOfPoints(); ++p) {
            EXPECT_NEAR(std::hypot(normals(0, p), normals(1, p), normals(2, p)), 1, 1e-6);
            for (int axis = 0; axis < 3; ++axis)
                EXPECT_NEAR(sphere.Points()(axis, p), center[axis] + 2 * normals(axis, p), 1e-6);
        }
    }
}

TEST(Sphere, RunsFromTheSouthPoleUp)
{
    const HVSurface3D sphere = Sphere({}, 2, 4);
    // Point 0 is the lower pole, 1 to 4 and 5 to 8 are the rings, and 9 is the upper pole. The 16
    // triangles are a fan of 4, then 4 pairs between the rings, then another fan of 4.
    EXPECT_EQ(sphere.Connections(), Matrix<int>({{0, 2, 1},
                                                 {0, 3, 2},
                                                 {0, 4, 3},
                                                 {0, 1, 4},
                                                 {1, 2, 6},
                                                 {6, 5, 1},
                                                 {2, 3, 7},
                                                 {7, 6, 2},
                                                 {3, 4, 8},
                                                 {8, 7, 3},
                                                 {4, 1, 5},
                                                 {5, 8, 4},
                                                 {5, 6, 9},
                                                 {6, 7, 9},
                                                 {7, 8, 9},
                                                 {8, 5, 9}}));
    EXPECT_EQ(sphere.Points()(2, 0), -2);
    // Four levels lie 60 degrees apart, so the first ring is at -30 degrees: z = 2 * sin(-30) =
    // -1, and the radius of the ring is 2 * cos(30) = sqrt(3). Point 2 is a quarter turn from
    // point 1, which puts that radius on y.
    EXPECT_NEAR(sphere.Points()(1, 2), std::sqrt(3.0), 1e-6);
    EXPECT_NEAR(sphere.Points()(2, 2), -1, 1e-6);
}

TEST(Sphere, TooFewOrTooManyLevelsAreReportedOnce)
{
    // 20000 levels would make 2 * 20000 * 19998 triangles, whose roughly 2.4 billion corner
    // indices exceed the range of int. The extreme values check that the test of n does not
    // overflow itself.
    for (const int n : {INT_MIN, 0, 2, 20000, INT_MAX})
        EXPECT_EQ(ReportsOf([n] { EXPECT_EQ(Sphere({}, 1, n), HVSurface3D()); }).size(), 1U) << n;
}

} // namespace
