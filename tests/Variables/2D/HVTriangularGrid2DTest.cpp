/*
 * Checks 2D triangular grids, their optional parts (boundary, point numbers, neighbour table), and
 * the meshes and vector fields built on them. A grid is a 3 x N array of point offsets plus a 2 x
 * M array of points; the Add functions return a new grid with one part set and the others kept.
 * Edge extraction depends on the neighbour table, so that has to be added first. Equality of grids
 * leaves the optional parts out, which is why several tests compare printed text or saved entries
 * instead.
 */
#include <ZEDozeva/Variables/2D/HVTriangularMesh2D.h>
#include <ZEDozeva/Variables/2D/HVTriangularVectorField2D.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

namespace {

using Grid = HVTriangularGrid2D;

// Two triangles that share the side between points 0 and 2. Point 3 lies at (0, 3), so the areas
// differ: 0.5 and 1.5.
Grid Square()
{
    return {Matrix<int>({{0, 1, 2}, {0, 2, 3}}), Matrix<double>({{0, 0}, {1, 0}, {1, 1}, {0, 3}})};
}

// Each call wraps the grid of the one inside it, so the result holds the boundary, the point
// numbers and the computed neighbour table together.
Grid SquareWithAllParts()
{
    const HVPath2D outline = CreatePath(BoundingBox(Square()));
    return AddNextTriangleInformation(
        AddPointNumbers(AddDomain(Square(), outline), Counting<int>(4)));
}

// Neighbours follow from the offsets alone. The points serve just to make the offsets valid, and
// lie on one straight line.
HVIntArray TableOf(const HVIntArray &connections, int points)
{
    return AddNextTriangleInformation(Grid(connections, Counting<double>(2, points)))
        .NextTriangles();
}

TEST(TriangularGrid2D, BadArraysAreReportedAndLeaveItEmpty)
{
    const HVIntArray triangles = Square().Connections();
    const std::string at = "HVTriangularGrid2D(conn,pts): ";
    EXPECT_EQ(RefusalOf<Grid>(triangles, HVDoubleArray()),
              Lines{at + "Invalid array sizes (one is empty)."});
    EXPECT_EQ(RefusalOf<Grid>(HVIntArray(), Square().Points()), Lines{at + "Invalid array sizes."});
    EXPECT_EQ(RefusalOf<Grid>(triangles, Counting<double>(2, 4, 2)),
              Lines{at + "Invalid array sizes."});
    // Four points allow the offsets 0 to 3, so -1 and 4 are the nearest bad values on either side.
    for (const double corner : {-1, 4})
        EXPECT_EQ(RefusalOf<Grid>(Vector<int>({0, 1, corner}), Square().Points()),
                  Lines{at + "Offset array refers to points out of range."});
}

TEST(TriangularGrid2D, OptionalPartsAreReplacedOneAtATime)
{
    const Grid full = SquareWithAllParts();
    const std::string counts = "2 triangles, 4 points";
    EXPECT_EQ(InfoOf(full), counts + ", boundary defined, connected triangles, point numbers.\n");
    // An empty argument removes that one part and leaves the other two in place.
    EXPECT_EQ(InfoOf(AddDomain(full, {})), counts + ", connected triangles, point numbers.\n");
    EXPECT_EQ(InfoOf(AddPointNumbers(full, {})),
              counts + ", boundary defined, connected triangles.\n");
    EXPECT_EQ(InfoOf(AddNextTriangleInformation(full, {})),
              counts + ", boundary defined, point numbers.\n");
    // Equal although one grid has three parts more: only connections and points are compared.
    EXPECT_EQ(full, Square());

    // A table that is already there is kept, not recomputed: 0 to 5 comes back, where a
    // calculation would give -1 for the outer sides.
    const Grid given = AddNextTriangleInformation(full, Counting<int>(3, 2));
    EXPECT_EQ(AddNextTriangleInformation(given).NextTriangles(), Counting<int>(3, 2));
}

TEST(TriangularGrid2D, PartsThatDoNotFitOrAreAbsentAreReported)
{
    const Grid grid = Square();
    const std::string next = "AddNextTriangleInformation(HVTriangularGrid2D,HVIntArray): ";
    // Two triangles have the sides 0 to 5 and -1 stands for no neighbour, so 6 and -2 are just out
    // of range. The 1 x 4 point numbers are refused for their shape, though their count is right.
    EXPECT_EQ(ReportsOf([&] {
                  for (const HVIntArray &table :
                       {Counting<int>(2, 2), Matrix<int>({{0, 0, 0}, {0, 0, 6}}),
                        Matrix<int>({{-2, 0, 0}, {0, 0, 0}})})
                      EXPECT_EQ(AddNextTriangleInformation(grid, table), Grid());
                  EXPECT_EQ(AddPointNumbers(grid, Counting<int>(1, 4)), Grid());
              }),
              (Lines{next + "Invalid array size.", next + "Invalid offset", next + "Invalid offset",
                     "AddPointNumbers(HVTriangularGrid2D,...): Invalid array size"}));
    // Both grids are asked for all three parts, yet each message appears once: the empty grid
    // returns its parts without a report.
    EXPECT_EQ(ReportsOf([&] {
                  for (const Grid &each : {grid, Grid()})
                      each.PointNumbers(), each.NextTriangles(), each.DomainBoundary();
                  EdgeSegments(grid);
              }),
              (Lines{"HVTriangularGrid2D::PointNumbers: Point numbers have not been set",
                     "HVTriangularGrid2D::NextTriangles: Not specified",
                     "HVTriangularGrid2D::DomainBoundary: Boundary has not been set",
                     "EdgeSegments(HVTriangularGrid2D): Missing connectivity information.  Use "
                     "grid = AddNextTriangleInformation(grid) before calling this."}));
}

TEST(TriangularGrid2D, OnlySidesBetweenTheSameTwoPointsAreNeighbours)
{
    // Side k of triangle t has the number 3t + k and runs from corner k to the next corner,
    // wrapping at the end. Side 2 of the first triangle (2 to 0) meets side 0 of the second (0 to
    // 2), so entry 2 holds 3 and entry 3 holds 2.
    EXPECT_EQ(TableOf(Square().Connections(), 4), Matrix<int>({{-1, -1, 3}, {2, -1, -1}}));
    // Both triangles run from 0 to 1 in the same direction and are still neighbours: side 0 meets
    // side 3 + 1 = 4.
    EXPECT_EQ(TableOf(Matrix<int>({{0, 1, 2}, {3, 0, 1}}), 4),
              Matrix<int>({{4, -1, -1}, {-1, 0, -1}}));
    // Numbered in 32 bits as low · 2^17 + high, the first sides of these two would be one.
    EXPECT_EQ(TableOf(Matrix<int>({{0, 70000, 1}, {32768, 70000, 2}}), 1 << 17),
              Matrix<int>({{-1, -1, -1}, {-1, -1, -1}}));
    EXPECT_FALSE(AddNextTriangleInformation(Grid()).NextTrianglesDefined());

    // Three triangles share the side 0-1, but a side can hold one neighbour. Two of them pair up
    // and the third stays alone, which leaves 9 - 2 = 7 entries of -1.
    const HVIntArray fan = TableOf(Matrix<int>({{0, 1, 2}, {1, 0, 3}, {0, 1, 4}}), 5);
    EXPECT_EQ(std::count(fan.begin(), fan.end(), -1), 7);
    // The table must be symmetric: the neighbour of a side's neighbour is the side itself.
    for (int side = 0; side < fan.Length(); ++side)
        EXPECT_TRUE(fan(side) == -1 || fan(fan(side)) == side);
}

TEST(TriangularGrid2D, GivesItsEdgeAndItsAreas)
{
    // The segments are the sides marked -1, in table order and with their direction kept: sides 0
    // and 1 of the first triangle, then 1 and 2 of the second.
    EXPECT_EQ(EdgeSegments(SquareWithAllParts()), Matrix<int>({{0, 1}, {1, 2}, {2, 3}, {3, 0}}));
    // The table 0 to 5 has no -1, so no side counts as an edge.
    EXPECT_TRUE(EdgeSegments(AddNextTriangleInformation(Square(), Counting<int>(3, 2))).IsEmpty());
    // The second triangle has its corners in the opposite direction, and its area is still
    // positive.
    EXPECT_EQ(TriangleAreas(Grid(Matrix<int>({{0, 1, 2}, {0, 3, 2}}), Square().Points())),
              Vector<double>({0.5, 1.5}));
    EXPECT_TRUE(TriangleAreas(Grid()).IsEmpty());
}

TEST(TriangularGrid2D, SavesItsOptionalPartsAlsoThroughARecord)
{
    const Grid full = SquareWithAllParts();
    // Optional parts come before the points, and the connections go last under the plain name. The
    // boundary is saved as a path with a bounding box of its own.
    EXPECT_EQ(EntriesOf(full),
              (Lines{"v_next int 3x2", "v_ptno int 4", "v_bdry_bbox2D double 4",
                     "v_bdry double 2x6", "v_bbox2D double 4", "v_pts double 2x4", "v int 3x2"}));
    EXPECT_EQ(TagOf(full), "2D Triangular Grid");
    for (const Grid &grid : {full, Square(), Grid()})
        ExpectRoundTrip(grid);
    // These two grids are equal under ==, so the record has to tell them apart by their optional
    // parts.
    ExpectRecordTellsApart(Square(), full);
}

TEST(TriangularMesh2D, ArraysThatDoNotFitAreReportedAndLeaveItEmpty)
{
    // 1 x 4 holds a value for each of the four points but is still refused, as the values must
    // form a plain vector.
    for (const auto &bad : {Counting<double>(1, 4), Counting<double>(4, 2), Counting<double>(3)}) {
        EXPECT_EQ(RefusalOf<HVTriangularMesh2D>(Square(), bad),
                  Lines{"HVTriangularMesh2D(Grid,Array): Array is incompatible with grid."});
        EXPECT_EQ(
            RefusalOf<HVMutableTriangularMesh2D>(Square(), bad),
            Lines{"HVMutableTriangularMesh2D(grid,values): Length of value array incorrect."});
        EXPECT_EQ(RefusalOf<HVTriangularVectorField2D>(Square(), Counting<double>(4), bad),
                  Lines{"HVTriangularVectorField2D(Grid,Array,Array): Arrays and grid are "
                        "incompatible."});
    }
}

TEST(TriangularMesh2D, WritesReachEveryCopy)
{
    // A mutable mesh made from a grid alone starts with zeros, and the copy shares its values: the
    // -2 written afterwards shows up there.
    HVMutableTriangularMesh2D mesh(Square());
    const HVTriangularMesh2D copy = mesh;
    mesh.Values()(1) = -2;
    EXPECT_EQ(copy, HVTriangularMesh2D(SquareWithAllParts(), Vector<double>({0, -2, 0, 0})));
    EXPECT_NE(copy, HVMutableTriangularMesh2D(Square()));
    EXPECT_EQ(ValueRange(copy), HVRegion1D(-2, 0));
}

TEST(TriangularMesh2D, SavesAndReadsItsArraysBeforeTheGrid)
{
    // The NaN must survive saving, and arrays that hold it at the same place have to compare
    // equal.
    const HVTriangularMesh2D mesh(Square(), Vector<double>({1, kNaN, 3, -2}));
    const HVTriangularVectorField2D field(Square(), Counting<double>(4), mesh.Values());
    EXPECT_EQ(EntriesOf(mesh),
              (Lines{"v_V double 4", "v_bbox2D double 4", "v_pts double 2x4", "v int 3x2"}));
    EXPECT_EQ(EntriesOf(field), (Lines{"v_VX double 4", "v_VY double 4", "v_bbox2D double 4",
                                       "v_pts double 2x4", "v int 3x2"}));
    EXPECT_EQ(TagOf(mesh), "2D Triangular Mesh");
    EXPECT_EQ(TagOf(field), "2D Triangular Vector Field");
    EXPECT_EQ(field.Y(), mesh.Values());
    EXPECT_NE(field, HVTriangularVectorField2D(Square(), field.X(), field.X()));
    ExpectRoundTrip(mesh);
    ExpectRoundTrip(field);
    ExpectRoundTrip(HVTriangularMesh2D());
    ExpectRoundTrip(HVTriangularVectorField2D());

    // The reports give the order of reading: values, points, connections. A missing bounding box
    // or optional part is not reported.
    EXPECT_EQ(ReportsOf([] { HVDetail::ReadAs<HVTriangularMesh2D>(Recorder(), "v"); }),
              (Lines{"Recorder: no v_V", "Recorder: no v_pts", "Recorder: no v"}));
}

} // namespace
