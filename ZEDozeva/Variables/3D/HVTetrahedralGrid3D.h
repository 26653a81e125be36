#pragma once

#include <ZEDozeva/Variables/3D/HVRegion3D.h>
#include <ZEDozeva/Variables/Support/HVSaveInfo.h>

/// N points and M tetrahedra that refer to them by number, perhaps with a neighbour table and point
/// numbers. Copies share the arrays. A constructor that reports its arguments leaves the grid
/// empty.
class HVTetrahedralGrid3D {
public:
    HVTetrahedralGrid3D() = default;
    /// `offsets` is 4 x M and holds, as the corners A, B, C and D, zero-based numbers of the
    /// columns of the 3 x N `points`.
    HVTetrahedralGrid3D(const HVIntArray &offsets, const HVFloatArray &points);
    /// `tetra` is the neighbour table, or empty. Only its shape and its range are checked.
    HVTetrahedralGrid3D(const HVIntArray &offsets, const HVFloatArray &points,
                        const HVIntArray &tetra);
    /// `pointNumbers` is N x 1, or empty. The grid carries them and gives them no meaning.
    HVTetrahedralGrid3D(const HVIntArray &offsets, const HVFloatArray &points,
                        const HVIntArray &tetra, const HVIntArray &pointNumbers);

    const HVFloatArray &Points() const { return points; }
    const HVIntArray &Offsets() const { return offsets; }
    /// 4 x M, or empty. The sides are ABC, ADB, ACD and BDC; entry (s, t) is 4·t' + s' for the side
    /// that lies against side s of tetrahedron t, or -1.
    const HVIntArray &NeighboringTetrahedra() const { return tetra; }
    const HVIntArray &PointNumbers() const { return pointNumbers; }
    int NumberOfVertices() const { return points.n(); }

    /// Whether neighbours point at each other and see the same face from opposite sides. Reports
    /// the first side that does not.
    bool CheckIfNextTetraArrayIsValid() const;

    void pinfo() const;

private:
    HVTetrahedralGrid3D(const HVIntArray &offsets, const HVFloatArray &points,
                        const HVIntArray &tetra, const HVIntArray &pointNumbers,
                        const char *location);

    HVFloatArray points;
    HVIntArray offsets;
    HVIntArray tetra;
    HVIntArray pointNumbers;
};

using HVTetrahedralGrid3D_SaveInfo = HVSaveInfo<HVTetrahedralGrid3D>;

/// The grid with one part replaced. An array that does not fit is reported and gives the empty
/// grid.
HVTetrahedralGrid3D SetNextTetrahedra(const HVTetrahedralGrid3D &grid, const HVIntArray &next);
HVTetrahedralGrid3D SetPointNumbers(const HVTetrahedralGrid3D &grid,
                                    const HVIntArray &pointNumbers);

/// Neighbour tables and point numbers are not compared.
bool operator==(const HVTetrahedralGrid3D &a, const HVTetrahedralGrid3D &b);

HVRegion3D BoundingBox(const HVTetrahedralGrid3D &grid);

void Read(const HVDataStorage &storage, const std::string &name, HVTetrahedralGrid3D &grid);
void Write(HVDataStorage &storage, const std::string &name, const HVTetrahedralGrid3D &grid);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVTetrahedralGrid3D &grid);
