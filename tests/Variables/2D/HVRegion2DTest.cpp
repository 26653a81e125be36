/*
 * Checks how 2D points and regions are saved, compared and printed, and how regions arise from a
 * union or an array of points. A region keeps its corners in the order given, and one without
 * corners is unset and saved as an empty array. Unions and bounding boxes pass over unset or
 * non-finite input.
 */
#include <ZEDozeva/Variables/2D/HVRegion2D.h>

#include "Helpers/SmallValues.h"

namespace {

TEST(Point2D, IsSavedComparedAndPrinted)
{
    const HVPoint2D point(1, 2.5);
    ExpectSavedAs(point, Vector<double>({1, 2.5}));
    EXPECT_EQ(ReportsOfReading(3, point), WrongLength("HVPoint2D"));
    EXPECT_EQ(TagOf(point), "2D Point");
    EXPECT_EQ(InfoOf(point), "(1, 2.5)\n");

    EXPECT_FALSE(point != HVPoint2D(1, 2.5));
    EXPECT_TRUE(point != HVPoint2D(0, 2.5) && point != HVPoint2D(1, 0));
}

TEST(Region2D, IsSavedWithItsCornersUnsorted)
{
    const HVRegion2D region({3, 0}, {1, 2});
    // The x values of both corners come first, then the y values, so {3, 0} and {1, 2} give 3, 1,
    // 0, 2.
    ExpectSavedAs(region, Vector<double>({3, 1, 0, 2}));
    ExpectSavedAs(HVRegion2D(), HVDoubleArray());
    EXPECT_EQ(ReportsOfReading(2, region), Lines{});
    EXPECT_EQ(TagOf(region), "2D Region");
    EXPECT_EQ(InfoOf(region), "[3, 1] x [0, 2]\n");
}

TEST(Region2D, UnionCoversTheRegionsThatAreSet)
{
    const HVRegion2D square({1, 1}, {2, 2});
    EXPECT_EQ(Union(square, HVRegion2D()), square);
    EXPECT_EQ(Union(HVRegion2D(), square), square);
    EXPECT_EQ(Union(square, HVRegion2D({2, -1}, {3, 0.5})), HVRegion2D({1, -1}, {3, 2}));
    EXPECT_EQ(Union(square, HVRegion2D({kNaN, kNaN}, {kNaN, kNaN})), square);
}

TEST(Region2D, BoundingBoxTakesTheFinitePointsOfEveryLayer)
{
    // The point (NaN, 5) is dropped as a whole, so its valid 5 does not raise the upper y bound
    // above 0.
    EXPECT_EQ(BoundingBox2D(Matrix<double>({{0, 0}, {kNaN, 5}, {2, -1}})),
              HVRegion2D({0, -1}, {2, 0}));
    EXPECT_EQ(BoundingBox2D(Counting<double>(2, 2, 2)), HVRegion2D({0, 1}, {6, 7}));
    EXPECT_FALSE(BoundingBox2D(Matrix<double>({{kInfinity, 1}, {1, kNaN}})).isSet);
    EXPECT_FALSE(BoundingBox2D(HVDoubleArray()).isSet);
    EXPECT_EQ(ReportsOf([] { EXPECT_FALSE(BoundingBox2D(Counting<double>(4, 3)).isSet); }),
              Lines{"BoundingBox(Array): The array had an incorrect size."});
}

} // namespace
