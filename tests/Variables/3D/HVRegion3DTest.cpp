/*
 * Tests 3D points and axis-parallel boxes: shrinking, intersection, union, bounding boxes of point
 * arrays, and saving. The cases centre on the limits between a box that is not set, one that has
 * shrunk to a single point, and one that only touches another.
 */
#include <ZEDozeva/Variables/3D/HVRegion3D.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"
#include "Shapes.h"

namespace {

/// The unit cube, moved along one axis.
HVRegion3D Moved(int axis, double distance)
{
    double by[3] = {};
    by[axis] = distance;
    // Moved(1, 0.5), for example, runs from 0.5 to 1.5 in y and from 0 to 1 in x and z.
    return {{by[0], by[1], by[2]}, {1 + by[0], 1 + by[1], 1 + by[2]}};
}

TEST(Point3D, SavesThreeNumbersAndReadsNoOtherLength)
{
    HVPoint3D point(1, 2.5, -3);
    EXPECT_EQ(InfoOf(point), "(1, 2.5, -3)\n");
    EXPECT_EQ(TagOf(point), "3D Point");
    ExpectRoundTrip(point);

    Recorder storage;
    Write(storage, "v", point);
    EXPECT_EQ(storage.ReadDoubleArray("v"), Vector<double>({1, 2.5, -3}));
    Write(storage, "v", Counting<double>(4));
    EXPECT_EQ(ReportsOf([&] { Read(storage, "v", point); }),
              Lines{"ReadFromArray(HVPoint3D): Invalid length of array."});
    // The failed read does not keep the old coordinates but resets the point to zero.
    EXPECT_EQ(InfoOf(point), "(0, 0, 0)\n");
}

TEST(Region3D, ShrinksUntilNothingIsLeft)
{
    // Shrinking to exactly one point still gives a box that is set.
    EXPECT_EQ(Offset(Cube(0, 2), -1), Cube(1, 1));
    // The height of 2 cannot lose 1.5 at both ends: z would run from 1.5 to 0.5. One axis is
    // enough to unset the box, although x and y still have room.
    EXPECT_EQ(Offset({{0, 0, 0}, {9, 9, 2}}, -1.5), HVRegion3D());
    EXPECT_EQ(Offset({}, 1), HVRegion3D());
}

TEST(Region3D, EachAxisDecidesWhetherBoxesMeet)
{
    const HVRegion3D unit = Cube(0, 1);
    for (const int axis : {0, 1, 2}) {
        for (const double way : {-1, 1}) {
            SCOPED_TRACE(testing::Message() << "axis " << axis << ", way " << way);
            const HVRegion3D overlapping = Moved(axis, way / 2);
            EXPECT_TRUE(BoxesIntersect(unit, overlapping));
            // Moved by its full width, the box shares just a face with the unit cube, and that
            // does not count as intersecting.
            EXPECT_FALSE(BoxesIntersect(unit, Moved(axis, way)));
            // Boxes with a gap between them give the point box at the origin and not an unset one,
            // so a caller cannot detect the gap by looking at isSet.
            EXPECT_EQ(Intersection(unit, Moved(axis, 2 * way)), Cube(0, 0));
            EXPECT_FALSE(unit.Contains(overlapping));
            // The overlap lies against a face of the unit cube, so Contains has to accept shared
            // borders.
            EXPECT_TRUE(unit.Contains(Intersection(unit, overlapping)));
        }
    }
    EXPECT_EQ(Intersection(unit, Cube(1, 2)), Cube(1, 1));
}

TEST(Region3D, AUnionPassesOverWhatIsNotSet)
{
    EXPECT_EQ(Union({{1, 5, 3}, {2, 9, 4}}, {{2, 4, 1}, {7, 6, 8}}),
              HVRegion3D({1, 4, 1}, {7, 9, 8}));
    EXPECT_EQ(Union(Cube(1, 2), {}), Cube(1, 2));
    EXPECT_EQ(Union({}, Cube(1, 2)), Cube(1, 2));
}

TEST(Region3D, ABoundingBoxTakesOnlyFinitePoints)
{
    // A point with a coordinate that is not finite is left out whole: 9 does not become the
    // maximum of x, nor 0 the minimum of y. Only (1, 5, 3) and (-1, 6, 2) count.
    EXPECT_EQ(BoundingBox3D(Matrix<float>({{1, 5, 3, kNaN, 0, 0}, {9, 9, kInfinity, -1, 6, 2}})),
              HVRegion3D({-1, 5, 2}, {1, 6, 3}));
    EXPECT_EQ(BoundingBox3D(Vector<float>({1, -kInfinity, 1})), HVRegion3D());
    EXPECT_EQ(ReportsOf([] { EXPECT_EQ(BoundingBox3D(Counting<float>(4, 3)), HVRegion3D()); }),
              Lines{"BoundingBox(Array): The array had an incorrect size."});
}

TEST(Region3D, SavesItsBoundsAxisByAxis)
{
    // The z bounds are given in reverse, and the box keeps them that way through printing and
    // saving.
    HVRegion3D box({1, 3, 6}, {2, 4, 5});
    EXPECT_EQ(InfoOf(box), "[1, 2] x [3, 4] x [6, 5]\n");
    EXPECT_EQ(EntriesOf(HVRegion3D()), Lines{"v double 0"});
    EXPECT_EQ(TagOf(box), "3D Region");
    ExpectRoundTrip(box);
    ExpectRoundTrip(HVRegion3D());

    Recorder storage;
    Write(storage, "v", box);
    // The minimum and maximum of an axis stand next to each other, unlike in the constructor,
    // which takes the two corners.
    EXPECT_EQ(storage.ReadDoubleArray("v"), Vector<double>({1, 2, 3, 4, 6, 5}));
    Write(storage, "v", Counting<double>(7));
    Read(storage, "v", box);
    // An array of the wrong length clears the box that was there before.
    EXPECT_EQ(box, HVRegion3D());
}

} // namespace
