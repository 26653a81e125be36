#pragma once

#include <ZEDozeva/Variables/3D/HVRegion3D.h>
#include <ZEDozeva/Variables/Support/HVSaveInfo.h>

/// A triangulated surface. Copies share the arrays.
///
/// In offset form it has N points and M triangles that refer to them by number, and perhaps normals
/// and a neighbour table. In triangle form it has only a list of corners, and counts as having no
/// points and no triangles. A constructor that reports its arguments leaves the surface empty.
class HVSurface3D {
public:
    HVSurface3D() = default;
    /// `connections` is 3 x M and holds zero-based numbers of the columns of the 3 x N `points`.
    HVSurface3D(const HVIntArray &connections, const HVFloatArray &points);
    /// `normals` has one column for each point.
    HVSurface3D(const HVIntArray &connections, const HVFloatArray &points,
                const HVFloatArray &normals);
    /// Checks nothing. `normals` and `nextTriangles` may be empty.
    HVSurface3D(const HVIntArray &connections, const HVFloatArray &points,
                const HVFloatArray &normals, const HVIntArray &nextTriangles);
    /// Triangle form: `triangles` is 9 x M, with x, y, z of the three corners in each column.
    HVSurface3D(const HVFloatArray &triangles);

    const HVFloatArray &Points() const { return points; }
    const HVIntArray &Connections() const { return connections; }
    const HVFloatArray &Triangles() const { return triangles; }
    /// Reports if the surface has points but no normals.
    const HVFloatArray &Normals() const;
    /// 3 x M. Side s of a triangle joins its corners s and s + 1; entry (s, t) is 3·t' + s' for the
    /// side that it meets, or -1. Reports if the surface has triangles but no table.
    const HVIntArray &NextTriangles() const;

    int NumberOfPoints() const { return points.n(); }
    int NumberOfTriangles() const { return connections.n(); }
    bool NormalsDefined() const { return normals.NotEmpty(); }
    bool NextTrianglesDefined() const { return nextTriangles.NotEmpty(); }
    /// True for the empty surface too.
    bool SavedAsOffsets() const { return triangles.IsEmpty(); }

    void pinfo() const;
    /// Prints the point numbers and the corners of triangle t. Like every printing aid it adds
    /// nothing to the error list: an entry that is missing prints as 0 after "Out of bounds".
    void pt(int t) const;

private:
    HVFloatArray points;
    HVIntArray connections;
    HVFloatArray normals;
    HVIntArray nextTriangles;
    HVFloatArray triangles;
};

using HVSurface3D_SaveInfo = HVSaveInfo<HVSurface3D>;

/// Normals and neighbour tables are not compared.
bool operator==(const HVSurface3D &a, const HVSurface3D &b);

HVRegion3D BoundingBox(const HVSurface3D &surface);

/// The neighbour table is not saved.
void Read(const HVDataStorage &storage, const std::string &name, HVSurface3D &surface);
void Write(HVDataStorage &storage, const std::string &name, const HVSurface3D &surface);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVSurface3D &surface);
