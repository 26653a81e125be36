/*
 * Builds triangular grids, derives data from them and moves them to and from storage. The
 * two-array constructor checks its input and then assigns through the five-array one, which checks
 * nothing. Grids are not edited in place by the `Add...` functions: these build a new grid from
 * the old arrays, with one optional part exchanged. Reading follows the same path, starting from
 * the checked constructor and adding whichever optional parts were saved.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/1D/HVRegion1D.h>
#include <ZEDozeva/Variables/2D/HVTriangularGrid2D.h>
#include <ZEDozeva/Variables/Support/HVSides.h>

#include <cmath>

using namespace HVDetail;

namespace {

/// The optional parts of a grid, taken without a report about those that it lacks.
struct HVTriangularGridOptionalData {
    // Asks whether a part is there before fetching it, because the getters report a missing part
    // of a grid that has triangles. A missing part becomes an empty array or path, which the
    // unchecked constructor accepts as absent.
    explicit HVTriangularGridOptionalData(const HVTriangularGrid2D &grid)
        : pointNumbers(grid.PointNumbersSpecified() ? grid.PointNumbers() : HVIntArray()),
          nextTriangles(grid.NextTrianglesDefined() ? grid.NextTriangles() : HVIntArray()),
          domainBoundary(grid.BoundaryDefined() ? grid.DomainBoundary() : HVPath2D())
    {}

    HVIntArray pointNumbers;
    HVIntArray nextTriangles;
    HVPath2D domainBoundary;
};

} // namespace

HVTriangularGrid2D::HVTriangularGrid2D(const HVIntArray &connections, const HVDoubleArray &points)
{
    const char *location = "HVTriangularGrid2D(conn,pts)";
    // Two empty arrays are the empty grid, which is valid and needs no report.
    if (connections.IsEmpty() && points.IsEmpty())
        return;
    if (points.IsEmpty())
        HVErrorMessage(location, "Invalid array sizes (one is empty).");
    else if (!HasRows(points, 2) || !HasRows(connections, 3))
        HVErrorMessage(location, "Invalid array sizes.");
    else if (!AllBelow(connections, points.n()))
        HVErrorMessage(location, "Offset array refers to points out of range.");
    else
        *this = {connections, points, {}, {}, {}};
}

HVTriangularGrid2D::HVTriangularGrid2D(const HVIntArray &connections, const HVDoubleArray &points,
                                       const HVIntArray &pointNumbers,
                                       const HVIntArray &nextTriangles,
                                       const HVPath2D &domainBoundary)
    : connections(connections), points(points), pointNumbers(pointNumbers),
      nextTriangles(nextTriangles), domainBoundary(domainBoundary)
{}

const HVIntArray &HVTriangularGrid2D::PointNumbers() const
{
    // Unlike the two getters below, this looks at the points rather than the triangles to tell
    // whether the grid is empty. After the report the caller still gets a reference to the empty
    // array.
    if (pointNumbers.IsEmpty() && points.NotEmpty())
        HVErrorMessage("HVTriangularGrid2D::PointNumbers", "Point numbers have not been set");
    return pointNumbers;
}

const HVIntArray &HVTriangularGrid2D::NextTriangles() const
{
    if (!NextTrianglesDefined() && NotEmpty())
        HVErrorMessage("HVTriangularGrid2D::NextTriangles", "Not specified");
    return nextTriangles;
}

const HVPath2D &HVTriangularGrid2D::DomainBoundary() const
{
    if (!BoundaryDefined() && NotEmpty())
        HVErrorMessage("HVTriangularGrid2D::DomainBoundary", "Boundary has not been set");
    return domainBoundary;
}

void HVTriangularGrid2D::pinfo() const
{
    PrintLine(NumberOfTriangles(), " triangles, ", NumberOfPoints(), " points",
              OptionalPartsText(*this), ".");
}

std::string HVDetail::OptionalPartsText(const HVTriangularGrid2D &grid)
{
    // The first operand is turned into a `std::string` because two character pointers cannot be
    // added. A grid with a boundary and point numbers gives ", boundary defined, point numbers".
    return std::string(grid.BoundaryDefined() ? ", boundary defined" : "") +
           (grid.NextTrianglesDefined() ? ", connected triangles" : "") +
           (grid.PointNumbersSpecified() ? ", point numbers" : "");
}

HVTriangularGrid2D AddNextTriangleInformation(const HVTriangularGrid2D &grid)
{
    // An existing table is kept as it is and not compared with the triangles.
    if (grid.NextTrianglesDefined())
        return grid;
    return AddNextTriangleInformation(grid, PairTriangleSides(grid.Connections()));
}

HVTriangularGrid2D AddNextTriangleInformation(const HVTriangularGrid2D &grid,
                                              const HVIntArray &next)
{
    // This constructor call further down checks nothing, so a table must be tested here before it
    // enters a grid.
    if (!CheckTriangleTable(next, grid.NumberOfTriangles(),
                            "AddNextTriangleInformation(HVTriangularGrid2D,HVIntArray)"))
        return {};
    const HVTriangularGridOptionalData kept(grid);
    return {grid.Connections(), grid.Points(), kept.pointNumbers, next, kept.domainBoundary};
}

HVTriangularGrid2D AddPointNumbers(const HVTriangularGrid2D &grid, const HVIntArray &numbers)
{
    // An empty array skips the size test, which is how the numbers are removed.
    if (numbers.NotEmpty() && !IsColumnOf(numbers, grid.NumberOfPoints())) {
        HVErrorMessage("AddPointNumbers(HVTriangularGrid2D,...)", "Invalid array size");
        return {};
    }
    const HVTriangularGridOptionalData kept(grid);
    return {grid.Connections(), grid.Points(), numbers, kept.nextTriangles, kept.domainBoundary};
}

HVTriangularGrid2D AddDomain(const HVTriangularGrid2D &grid, const HVPath2D &boundary)
{
    // The boundary is taken as it comes; nothing compares it with the points or triangles.
    const HVTriangularGridOptionalData kept(grid);
    return {grid.Connections(), grid.Points(), kept.pointNumbers, kept.nextTriangles, boundary};
}

// A grid may have been put together unchecked, so these two test each index that they follow.

HVIntArray EdgeSegments(const HVTriangularGrid2D &grid)
{
    if (!grid.NextTrianglesDefined())
        return Refuse<int>("EdgeSegments(HVTriangularGrid2D)",
                           "Missing connectivity information.  Use grid = "
                           "AddNextTriangleInformation(grid) before calling this.");

    const HVIntArray &next = grid.NextTriangles();
    // There is one column for each boundary entry in the table, so the array is exactly full when
    // the last entry has been handled.
    HVMutableIntArray segments(2, std::count(next.begin(), next.end(), kBoundarySide));
    const int *entry = next.begin();
    // Stopping when the output is full means that every search still has an entry to find, so
    // `entry` is not dereferenced at the end of the table. Without boundary entries the loop does
    // not run.
    for (int *to = segments.begin(); to != segments.end(); ++entry) {
        entry = std::find(entry, next.end(), kBoundarySide);
        // The position in the table encodes both triangle and side, three sides to a triangle.
        // Position 7 is side 7 % 3 = 1 of triangle 7 / 3 = 2.
        const auto side = static_cast<int>(entry - next.begin());
        *to++ = grid.Connections()(side % 3, side / 3);
        *to++ = grid.Connections()((side + 1) % 3, side / 3);
    }
    return segments;
}

HVDoubleArray TriangleAreas(const HVTriangularGrid2D &grid)
{
    HVMutableDoubleArray areas(grid.NumberOfTriangles());
    for (int t = 0; t < areas.Length(); ++t) {
        const auto corner = [&](int k) {
            const int p = grid.Connections()(k, t);
            return HVPoint2D(grid.Points()(0, p), grid.Points()(1, p));
        };
        const HVPoint2D a = corner(0), b = corner(1), c = corner(2);
        // Half the cross product of two edges from corner a. Corners (0,0), (2,0), (0,3) give 0.5
        // * |2 * 3 - 0 * 0| = 3. Clockwise corners make the product negative, hence the absolute
        // value.
        areas(t) = 0.5 * std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    }
    return areas;
}

bool operator==(const HVTriangularGrid2D &a, const HVTriangularGrid2D &b)
{
    return a.Points() == b.Points() && a.Connections() == b.Connections();
}

HVRegion2D BoundingBox(const HVTriangularGrid2D &grid)
{
    // Takes in all points, including those that no triangle uses.
    return BoundingBox2D(grid.Points());
}

void Read(const HVDataStorage &storage, const std::string &name, HVTriangularGrid2D &grid)
{
    // The name is resolved once, and the names of all parts are formed from the result, so that
    // they belong to the same grid as the connections.
    const std::string resolved = storage.ResolveName(name);
    const HVDoubleArray points = storage.ReadDoubleArray(resolved + "_pts");
    grid = HVTriangularGrid2D(storage.ReadIntArray(resolved), points);
    // Optional parts are looked up before they are read, since a grid may have been saved without
    // them. Each step returns a new grid that carries over the parts added before it.
    if (IsSaved(storage, resolved + "_next"))
        grid = AddNextTriangleInformation(grid, storage.ReadIntArray(resolved + "_next"));
    if (IsSaved(storage, resolved + "_ptno"))
        grid = AddPointNumbers(grid, storage.ReadIntArray(resolved + "_ptno"));
    if (IsSaved(storage, resolved + "_bdry"))
        grid = AddDomain(grid, ReadAs<HVPath2D>(storage, resolved + "_bdry"));
}

void Write(HVDataStorage &storage, const std::string &name, const HVTriangularGrid2D &grid)
{
    WriteGuarded([&] {
        // The tests match those that the getters rely on to report absence, and an absent part
        // gets no entry, which is what `Read` looks for.
        if (grid.NextTrianglesDefined())
            Write(storage, name + "_next", grid.NextTriangles());
        if (grid.PointNumbersSpecified())
            Write(storage, name + "_ptno", grid.PointNumbers());
        if (grid.BoundaryDefined())
            Write(storage, name + "_bdry", grid.DomainBoundary());
        // The box is derived from the points; `Read` does not use it.
        Write(storage, name + "_bbox2D", BoundingBox(grid));
        Write(storage, name + "_pts", grid.Points());
        Write(storage, name, grid.Connections());
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVTriangularGrid2D &grid)
{
    WriteTagged(storage, name, grid, "2D Triangular Grid");
}
