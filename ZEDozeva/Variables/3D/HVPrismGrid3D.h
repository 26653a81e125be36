#pragma once

#include <ZEDozeva/Variables/2D/HVTriangularGrid2D.h>
#include <ZEDozeva/Variables/3D/HVRegion3D.h>

/// A triangulation of the xy plane, lifted to S slices that need not be flat. Each triangle spans a
/// prism between one slice and the next. Copies share the arrays.
class HVPrismGrid3D {
public:
    HVPrismGrid3D() = default;
    /// `z` is P x S for a triangulation of P points: entry (i, j) is the height of point i on slice
    /// j. Any other shape is reported and leaves the grid empty.
    HVPrismGrid3D(const HVTriangularGrid2D &xy, const HVFloatArray &z);

    HVTriangularGrid2D XYGrid() const { return xy; }
    const HVFloatArray &ZValues() const { return z; }

    /// These two count within one slice.
    int NumberOfPoints() const { return xy.NumberOfPoints(); }
    int NumberOfTriangles() const { return xy.NumberOfTriangles(); }
    int NumberOfZSlices() const { return z.n(); }

    void pinfo() const;

private:
    HVTriangularGrid2D xy;
    HVFloatArray z;
};

using HVPrismGrid3D_SaveInfo = HVSaveInfo<HVPrismGrid3D>;

/// The optional parts of the xy grids are not compared.
bool operator==(const HVPrismGrid3D &a, const HVPrismGrid3D &b);

/// Leaves out xy points that are not finite and heights that are NaN, but not infinite heights.
HVRegion3D BoundingBox(const HVPrismGrid3D &grid);

void Read(const HVDataStorage &storage, const std::string &name, HVPrismGrid3D &grid);
void Write(HVDataStorage &storage, const std::string &name, const HVPrismGrid3D &grid);
