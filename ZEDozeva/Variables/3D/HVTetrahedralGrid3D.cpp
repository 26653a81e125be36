/*
 * Checks and stores the arrays of a tetrahedral grid, and saves and reads them back. The public
 * constructors with arguments end in the private one, which keeps the arrays only if FaultOf finds
 * nothing, so a grid gets all of them or none. The two Set functions and Read build new grids
 * through the same constructors, so a replaced array meets the same checks. Whether the neighbour
 * table agrees with itself is a separate question, which a caller must put to
 * CheckIfNextTetraArrayIsValid.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/1D/HVRegion1D.h>
#include <ZEDozeva/Variables/3D/HVTetrahedralGrid3D.h>
#include <ZEDozeva/Variables/Support/HVSides.h>

#include <array>

using namespace HVDetail;

namespace {

/// The corners of each side, in an order that gives all four the same orientation.
constexpr const char *kSideNames[] = {"ABC", "ADB", "ACD", "BDC"};

using Face = std::array<int, 3>;

// A side code is 4·t + s, so the division finds the column of the tetrahedron and the remainder
// its side. Code 6 is side 2, ACD, of tetrahedron 1 and gives offsets[4], offsets[6] and
// offsets[7]. The code must lie within the table, since nothing is checked here.
Face FaceOf(const int *offsets, int sideCode)
{
    const int *corners = offsets + sideCode / 4 * 4;
    const char *letters = kSideNames[sideCode % 4];
    return {corners[letters[0] - 'A'], corners[letters[1] - 'A'], corners[letters[2] - 'A']};
}

// Two tetrahedra that share a face list its corners in opposite turning order, and each may start
// at any corner. For b = (1, 2, 3) the matches are (1, 3, 2), (2, 1, 3) and (3, 2, 1); (2, 3, 1)
// turns the same way as b and fails.
bool AreOpposite(const Face &a, const Face &b)
{
    const auto [u, v, w] = b;
    return a == Face{u, w, v} || a == Face{v, u, w} || a == Face{w, v, u};
}

/// What is wrong with the arrays of a grid that is not empty, or null.
const char *FaultOf(const HVIntArray &offsets, const HVFloatArray &points, const HVIntArray &tetra,
                    const HVIntArray &pointNumbers)
{
    // The shape tests come first, because the range test takes the number of columns of `points`
    // as its limit.
    if (!HasRows(points, 3))
        return "The point array has incorrect size.";
    if (!HasRows(offsets, 4))
        return "The offset array has incorrect size.";
    if (!AllBelow(offsets, points.n()))
        return "Offset array refers to points out of range.";
    if (tetra.NotEmpty() && !SameShape(tetra, offsets))
        return "tetra array has incorrect size.";
    if (!HoldsSideCodes(tetra))
        return "Offset array refers to tetrahedra out of range.";
    if (pointNumbers.NotEmpty() && !IsColumnOf(pointNumbers, points.n()))
        return "point number array has incorrect size.";
    return nullptr;
}

} // namespace

HVTetrahedralGrid3D::HVTetrahedralGrid3D(const HVIntArray &offsets, const HVFloatArray &points)
    : HVTetrahedralGrid3D(offsets, points, {}, {}, "HVTetrahedralGrid3D(offsets,points)")
{}

HVTetrahedralGrid3D::HVTetrahedralGrid3D(const HVIntArray &offsets, const HVFloatArray &points,
                                         const HVIntArray &tetra)
    : HVTetrahedralGrid3D(offsets, points, tetra, {}, "HVTetrahedralGrid3D(offsets,points,tetra)")
{}

HVTetrahedralGrid3D::HVTetrahedralGrid3D(const HVIntArray &offsets, const HVFloatArray &points,
                                         const HVIntArray &tetra, const HVIntArray &pointNumbers)
    : HVTetrahedralGrid3D(offsets, points, tetra, pointNumbers,
                          "HVTetrahedralGrid3D(offsets,points,tetra,points)")
{}

HVTetrahedralGrid3D::HVTetrahedralGrid3D(const HVIntArray &offsets, const HVFloatArray &points,
                                         const HVIntArray &tetra, const HVIntArray &pointNumbers,
                                         const char *location)
{
    // With neither points nor tetrahedra the other two arrays are dropped without a report. This
    // lets Read go on quietly with a grid that an earlier misfit has emptied.
    if (offsets.IsEmpty() && points.IsEmpty())
        return;
    if (const char *fault = FaultOf(offsets, points, tetra, pointNumbers)) {
        HVErrorMessage(location, fault);
        return;
    }
    this->points = points;
    this->offsets = offsets;
    this->tetra = tetra;
    this->pointNumbers = pointNumbers;
}

bool HVTetrahedralGrid3D::CheckIfNextTetraArrayIsValid() const
{
    const int *next = tetra.Pointer();
    const int *corners = offsets.Pointer();
    // An empty table has no sides to visit and counts as valid.
    for (int side = 0; side < tetra.Length(); ++side) {
        const auto refuse = [side](const std::string &which, const char *fault) {
            return Fail("HVTetrahedralGrid3D::CheckIfNextTetraArrayIsValid",
                        "Error in tetra #" + std::to_string(side / 4) + ": Side " + which + fault);
        };
        const char *name = kSideNames[side % 4];
        const int other = next[side];
        if (other == kBoundarySide)
            continue;
        // This must stand before next[other] and FaceOf, which index with `other` unchecked.
        if (other < 0 || other >= tetra.Length())
            return refuse(name, " points to a tetrahedra that is out of bounds");
        if (other / 4 == side / 4)
            return refuse(name, " points back to the same tetrahedra.");
        if (next[other] != side)
            return refuse("on the adjoining triangle", " does not point back to this tetrahedra");
        // The links are mutual by now, and AreOpposite gives the same answer either way round, so
        // one comparison for each pair is enough. With tetrahedra (0, 1, 2, 3) and (0, 2, 1, 4),
        // sides 0 and 4 are the faces (0, 1, 2) and (0, 2, 1), which match.
        if (side < other && !AreOpposite(FaceOf(corners, side), FaceOf(corners, other)))
            return refuse(name,
                          " points to a remote tetrahedra that doesn't point back correctly.");
    }
    return true;
}

void HVTetrahedralGrid3D::pinfo() const
{
    if (points.IsEmpty())
        PrintLine("Empty");
    else
        PrintLine(points.n(), " points, ", offsets.n(), " tetrahedra.");
}

// An empty `next` takes the table away.
HVTetrahedralGrid3D SetNextTetrahedra(const HVTetrahedralGrid3D &grid, const HVIntArray &next)
{
    return {grid.Offsets(), grid.Points(), next, grid.PointNumbers()};
}

HVTetrahedralGrid3D SetPointNumbers(const HVTetrahedralGrid3D &grid, const HVIntArray &pointNumbers)
{
    return {grid.Offsets(), grid.Points(), grid.NeighboringTetrahedra(), pointNumbers};
}

bool operator==(const HVTetrahedralGrid3D &a, const HVTetrahedralGrid3D &b)
{
    return a.Points() == b.Points() && a.Offsets() == b.Offsets();
}

HVRegion3D BoundingBox(const HVTetrahedralGrid3D &grid)
{
    return BoundingBox3D(grid.Points());
}

void Read(const HVDataStorage &storage, const std::string &name, HVTetrahedralGrid3D &grid)
{
    const std::string resolved = storage.ResolveName(name);
    const HVIntArray offsets = storage.ReadIntArray(resolved);
    grid = HVTetrahedralGrid3D(offsets, storage.ReadFloatArray(resolved + "_Pts"));
    // A neighbour table that does not fit empties the whole grid, points included.
    if (IsSaved(storage, resolved + "_Next"))
        grid = SetNextTetrahedra(grid, storage.ReadIntArray(resolved + "_Next"));
    if (IsSaved(storage, resolved + "_PtN"))
        grid = SetPointNumbers(grid, storage.ReadIntArray(resolved + "_PtN"));
}

void Write(HVDataStorage &storage, const std::string &name, const HVTetrahedralGrid3D &grid)
{
    WriteGuarded([&] {
        Write(storage, name + "_bbox3D", BoundingBox(grid));
        // An empty optional array is left out, and Read asks IsSaved before it reads one.
        if (grid.NeighboringTetrahedra().NotEmpty())
            Write(storage, name + "_Next", grid.NeighboringTetrahedra());
        if (grid.PointNumbers().NotEmpty())
            Write(storage, name + "_PtN", grid.PointNumbers());
        Write(storage, name + "_Pts", grid.Points());
        Write(storage, name, grid.Offsets());
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVTetrahedralGrid3D &grid)
{
    WriteTagged(storage, name, grid, "3D Tetrahedral Grid");
}
