#pragma once

#include <ZEDozeva/Variables/2D/HVPath2D.h>
#include <ZEDozeva/Variables/2D/HVRegion2D.h>
#include <ZEDozeva/Variables/Support/HVSaveInfo.h>

/// P points in the plane and T triangles that refer to them by number, perhaps with point numbers,
/// a neighbour table and the boundary of the domain. Copies share the arrays.
class HVTriangularGrid2D {
public:
    HVTriangularGrid2D() = default;
    /// `connections` is 3 x T and holds zero-based numbers of the columns of the 2 x P `points`.
    /// Anything else is reported and leaves the grid empty.
    HVTriangularGrid2D(const HVIntArray &connections, const HVDoubleArray &points);
    /// Checks nothing. Each of the last three may be empty.
    HVTriangularGrid2D(const HVIntArray &connections, const HVDoubleArray &points,
                       const HVIntArray &pointNumbers, const HVIntArray &nextTriangles,
                       const HVPath2D &domainBoundary);

    const HVIntArray &Connections() const { return connections; }
    const HVDoubleArray &Points() const { return points; }
    int NumberOfTriangles() const { return connections.n(); }
    int NumberOfPoints() const { return points.n(); }
    bool NotEmpty() const { return connections.NotEmpty(); }

    bool PointNumbersSpecified() const { return pointNumbers.NotEmpty() && NotEmpty(); }
    bool NextTrianglesDefined() const { return nextTriangles.NotEmpty(); }
    bool BoundaryDefined() const { return domainBoundary.NotEmpty(); }

    /// \name Optional parts
    /// Asking for one that is absent is reported, unless the grid is empty.
    /// \{

    /// P x 1. The grid carries them and gives them no meaning.
    const HVIntArray &PointNumbers() const;
    /// 3 x T. Side s of a triangle joins its corners s and s + 1; entry (s, t) is 3·t' + s' for the
    /// side that it meets, or -1.
    const HVIntArray &NextTriangles() const;
    const HVPath2D &DomainBoundary() const;
    /// \}

    void pinfo() const;

private:
    HVIntArray connections;
    HVDoubleArray points;
    HVIntArray pointNumbers;
    HVIntArray nextTriangles;
    HVPath2D domainBoundary;
};

using HVTriangularGrid2D_SaveInfo = HVSaveInfo<HVTriangularGrid2D>;

/// The grid with its neighbour table, which is computed unless it has one. Where more than two
/// triangles share a side, they are paired two by two in no particular order.
HVTriangularGrid2D AddNextTriangleInformation(const HVTriangularGrid2D &grid);

/// The grid with one optional part replaced, or removed if the new one is empty. An array of the
/// wrong shape, or a table with an entry out of range, is reported and gives the empty grid.
HVTriangularGrid2D AddNextTriangleInformation(const HVTriangularGrid2D &grid,
                                              const HVIntArray &next);
HVTriangularGrid2D AddPointNumbers(const HVTriangularGrid2D &grid, const HVIntArray &numbers);
HVTriangularGrid2D AddDomain(const HVTriangularGrid2D &grid, const HVPath2D &boundary);

/// 2 x K: the point numbers of each side without a neighbour, in the direction of its triangle. A
/// grid without a neighbour table is reported.
HVIntArray EdgeSegments(const HVTriangularGrid2D &grid);

/// T x 1, never negative.
HVDoubleArray TriangleAreas(const HVTriangularGrid2D &grid);

/// The optional parts are not compared.
bool operator==(const HVTriangularGrid2D &a, const HVTriangularGrid2D &b);

HVRegion2D BoundingBox(const HVTriangularGrid2D &grid);

void Read(const HVDataStorage &storage, const std::string &name, HVTriangularGrid2D &grid);
void Write(HVDataStorage &storage, const std::string &name, const HVTriangularGrid2D &grid);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVTriangularGrid2D &grid);

namespace HVDetail {

/// How `pinfo` lists the optional parts that the grid has, each behind a comma.
std::string OptionalPartsText(const HVTriangularGrid2D &grid);

} // namespace HVDetail
