/*
 * Checks grids of tetrahedra given by point offsets, an optional table of neighbours and optional
 * point numbers, and the meshes and vector fields built on them. The constructors test sizes and
 * ranges, while CheckIfNextTetraArrayIsValid is a separate call that tests whether the table
 * agrees with itself and with the offsets. A table entry is 4 * tetrahedron + side, or -1 for no
 * neighbour. One test alters a table after making a grid from it, which works because the grid
 * shares the array.
 */
#include <ZEDozeva/Variables/3D/HVTetrahedralMesh3D.h>
#include <ZEDozeva/Variables/3D/HVTetrahedralVectorField3D.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

namespace {

using Grid = HVTetrahedralGrid3D;

/// Two tetrahedra on five points, whose sides ABC lie against each other.
HVMutableIntArray Offsets()
{
    // The second one lists its side ABC as 0, 2, 1, the reverse of 0, 1, 2, because neighbours see
    // their common face from opposite sides.
    return Matrix<int>({{0, 1, 2, 3}, {0, 2, 1, 4}});
}

// Columns are tetrahedra, and rows 0 to 3 are their sides ABC, ADB, ACD and BDC. By default side
// ABC of tetrahedron 0 leads to 4 = 4 * 1 + 0, side ABC of tetrahedron 1, which leads back to 0 =
// 4 * 0 + 0.
HVMutableIntArray Table(int first = 4, int second = 0)
{
    HVMutableIntArray table(4, 2);
    table = -1;
    table(0, 0) = first;
    table(0, 1) = second;
    return table;
}

Grid TwoTetrahedra()
{
    return {Offsets(), Counting<float>(3, 5)};
}

Lines FaultsOf(const Grid &grid)
{
    bool isValid = false;
    Lines reports = ReportsOf([&] { isValid = grid.CheckIfNextTetraArrayIsValid(); });
    // The return value and the reports must agree: valid exactly when nothing was reported.
    EXPECT_EQ(isValid, reports.empty());
    return reports;
}

Lines Fault(const std::string &text)
{
    return {"HVTetrahedralGrid3D::CheckIfNextTetraArrayIsValid: Error in tetra #" + text};
}

TEST(TetrahedralGrid3D, BadArraysAreReportedAndLeaveItEmpty)
{
    const HVFloatArray points = Counting<float>(3, 5);
    const std::string two = "HVTetrahedralGrid3D(offsets,points): ";
    const std::string three = "HVTetrahedralGrid3D(offsets,points,tetra): ";
    const std::string four = "HVTetrahedralGrid3D(offsets,points,tetra,points): ";

    EXPECT_EQ(RefusalOf<Grid>(Offsets(), HVFloatArray()),
              Lines{two + "The point array has incorrect size."});
    EXPECT_EQ(RefusalOf<Grid>(HVIntArray(), points),
              Lines{two + "The offset array has incorrect size."});
    // The offsets go up to 4, so four points are one too few.
    EXPECT_EQ(RefusalOf<Grid>(Offsets(), Counting<float>(3, 4)),
              Lines{two + "Offset array refers to points out of range."});
    EXPECT_EQ(RefusalOf<Grid>(Offsets(), points, Counting<int>(4)),
              Lines{three + "tetra array has incorrect size."});
    // Two tetrahedra allow codes from -1 to 7; these are the nearest ones outside.
    for (const int code : {-2, 8})
        EXPECT_EQ(RefusalOf<Grid>(Offsets(), points, Table(code)),
                  Lines{three + "Offset array refers to tetrahedra out of range."});
    EXPECT_EQ(RefusalOf<Grid>(Offsets(), points, Table(7), Counting<int>(1, 5)),
              Lines{four + "point number array has incorrect size."});
    // Without offsets and points the grid is empty, and not even the code 99 is reported.
    EXPECT_EQ(RefusalOf<Grid>(HVIntArray(), HVFloatArray(), Table(99), Table()), Lines{});
}

TEST(TetrahedralGrid3D, TheCheckNamesTheFirstBrokenRule)
{
    HVMutableIntArray table = Table();
    const Grid grid = SetNextTetrahedra(TwoTetrahedra(), table);
    EXPECT_EQ(FaultsOf(grid), Lines{});
    EXPECT_EQ(FaultsOf(TwoTetrahedra()), Lines{});
    // Side ABC of tetrahedron 0 leads to side ABC of tetrahedron 1, but that answers with code 1,
    // which is side ADB.
    EXPECT_EQ(FaultsOf(SetNextTetrahedra(grid, Table(4, 1))),
              Fault("0: Side on the adjoining triangle does not point back to this tetrahedra"));

    // 7 = 4 * 1 + 3 is the very side that holds it. The change reaches grid through the shared
    // array, past the range test of the constructor.
    table(3, 1) = 7;
    EXPECT_EQ(FaultsOf(grid), Fault("1: Side BDC points back to the same tetrahedra."));
    // Side BDC stays wrong from the step above, but only the fault of ADB is reported.
    for (const int code : {-2, 8}) {
        table(1, 1) = code;
        EXPECT_EQ(FaultsOf(grid),
                  Fault("1: Side ADB points to a tetrahedra that is out of bounds"));
    }
}

TEST(TetrahedralGrid3D, NeighboursMustSeeTheirFaceFromOppositeSides)
{
    // The rows of each side's corners in the order of its name, with A to D as 0 to 3.
    const int sideRows[4][3] = {{0, 1, 2}, {0, 3, 1}, {0, 2, 3}, {1, 3, 2}};
    for (int side = 0; side < 4; ++side) {
        // Starting from sorted order lets next_permutation visit all six orders before it returns
        // false, which makes 24 cases for the four sides.
        int face[] = {0, 1, 2};
        do {
            // Point 4 remains in the one row that the chosen side does not use.
            HVMutableIntArray offsets = Matrix<int>({{0, 1, 2, 3}, {4, 4, 4, 4}});
            for (int i = 0; i < 3; ++i)
                offsets(sideRows[side][i], 1) = face[i];
            HVMutableIntArray table = Table(4 + side, -1);
            // The chosen side leads back to side ABC of tetrahedron 0. For side 0 this replaces
            // the -1 given to Table.
            table(side, 1) = 0;

            // True for the orders that run against 0, 1, 2, wherever they start: (0, 2, 1), (1, 0,
            // 2) and (2, 1, 0). In the last, (1 + 1) % 3 = 2 is the first number.
            const bool isReversed = (face[1] + 1) % 3 == face[0];
            EXPECT_EQ(FaultsOf({offsets, Counting<float>(3, 5), table}),
                      isReversed ? Lines{}
                                 : Fault("0: Side ABC points to a remote tetrahedra that doesn't "
                                         "point back correctly."));
        } while (std::next_permutation(face, face + 3));
    }
}

TEST(TetrahedralGrid3D, SavesItsOptionalPartsAlsoThroughARecord)
{
    const Grid full =
        SetNextTetrahedra(SetPointNumbers(TwoTetrahedra(), Counting<int>(5)), Table());
    EXPECT_EQ(EntriesOf(full), (Lines{"v_bbox3D double 6", "v_Next int 4x2", "v_PtN int 5",
                                      "v_Pts float 3x5", "v int 4x2"}));
    // Missing optional parts leave no entry, while box, points and offsets are written even when
    // empty.
    EXPECT_EQ(EntriesOf(Grid()), (Lines{"v_bbox3D double 0", "v_Pts float 0", "v int 0"}));
    EXPECT_EQ(TagOf(full), "3D Tetrahedral Grid");
    EXPECT_EQ(InfoOf(full) + InfoOf(Grid()), "5 points, 2 tetrahedra.\nEmpty\n");
    for (const Grid &grid : {full, TwoTetrahedra(), Grid()})
        ExpectRoundTrip(grid);
    ExpectRecordTellsApart(TwoTetrahedra(), full);
}

TEST(TetrahedralMesh3D, ArraysThatDoNotFitAreReportedAndLeaveItEmpty)
{
    const Grid grid = TwoTetrahedra();
    const std::string length = ": Length of value array incorrect.";
    const std::string field = "HVTetrahedralVectorField3D(grid,vectors)";
    EXPECT_EQ(RefusalOf<HVTetrahedralMesh3D>(grid, Counting<float>(6)),
              Lines{"HVTetrahedralMesh3D(grid,values)" + length});
    EXPECT_EQ(RefusalOf<HVMutableTetrahedralMesh3D>(grid, Counting<float>(4)),
              Lines{"HVMutableTetrahedralMesh3D(grid,values)" + length});
    // A vector is one column. The 5x3 array has the 15 numbers needed but three columns, and the
    // 4x5 array has five columns of the wrong height.
    EXPECT_EQ(RefusalOf<HVTetrahedralVectorField3D>(grid, Counting<float>(5, 3)),
              Lines{field + length});
    EXPECT_EQ(RefusalOf<HVTetrahedralVectorField3D>(grid, Counting<float>(4, 5)),
              Lines{field + ": Vector array incorrect."});
}

TEST(TetrahedralMesh3D, SavesItsArraysBeforeTheGrid)
{
    const HVTetrahedralMesh3D mesh(TwoTetrahedra(), Counting<float>(1, 5));
    const HVTetrahedralVectorField3D field(TwoTetrahedra(), Counting<float>(3, 5));
    EXPECT_EQ(EntriesOf(mesh),
              (Lines{"v_V float 1x5", "v_bbox3D double 6", "v_Pts float 3x5", "v int 4x2"}));
    EXPECT_EQ(EntriesOf(field),
              (Lines{"v_XYZ float 3x5", "v_bbox3D double 6", "v_Pts float 3x5", "v int 4x2"}));
    EXPECT_EQ(TagOf(mesh), "3D Tetrahedral Mesh");
    EXPECT_EQ(TagOf(field), "3D Tetrahedral Vector Field");
    EXPECT_EQ(field.Vectors(), Counting<float>(3, 5));
    EXPECT_EQ(ValueRange(mesh), HVRegion1D(0, 4));
    EXPECT_EQ(BoundingBox(field), HVRegion3D({0, 1, 2}, {12, 13, 14}));
    ExpectRoundTrip(mesh);
    ExpectRoundTrip(field);
    ExpectRoundTrip(HVTetrahedralMesh3D());
    ExpectRoundTrip(HVTetrahedralVectorField3D());
}

TEST(TetrahedralMesh3D, StepsShareTheGridAndKeepTheirOwnValues)
{
    HVMutableTetrahedralMesh3D mesh(TwoTetrahedra());
    Recorder storage;
    HVTetrahedralGrid3D_SaveInfo writing, reading;
    Write(storage, "a", mesh, writing);
    // Only a value changes, so the second step refers to the grid of a and stores its own values.
    // The two reads share a record and thus one point array.
    mesh.Values()(2) = 7;
    Write(storage, "b", mesh, writing);
    EXPECT_EQ(storage.Log().back(), "b \"a\"");

    HVTetrahedralMesh3D a, b;
    Read(storage, "a", a, reading);
    Read(storage, "b", b, reading);
    EXPECT_EQ(a.Values(), Vector<float>({0, 0, 0, 0, 0}));
    EXPECT_EQ(b.Values(), Vector<float>({0, 0, 7, 0, 0}));
    EXPECT_EQ(a.Grid().Points().Pointer(), b.Grid().Points().Pointer());
}

TEST(TetrahedralMesh3D, AWritableMeshStaysWritableWhenItIsRead)
{
    Recorder storage;
    Write(storage, "v", HVTetrahedralMesh3D(TwoTetrahedra(), Counting<float>(5)));
    HVMutableTetrahedralMesh3D mesh;
    Read(storage, "v", mesh);
    HVMutableTetrahedralMesh3D copy = mesh;
    // The copy shares its values with mesh, so writing 9 over the 0 turns the range of mesh from 0
    // to 4 into 1 to 9.
    copy.Values()(0) = 9;
    EXPECT_EQ(ValueRange(mesh), HVRegion1D(1, 9));
}

} // namespace
