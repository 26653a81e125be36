/*
 * Stores values together with a structured grid once their shapes agree, and compares or measures
 * the result through the stored array.
 */
#include <ZEDozeva/Variables/3D/HVStructuredMesh3D.h>

using namespace HVDetail;

HVStructuredMesh3D::HVStructuredMesh3D(const HVStructuredGrid3D &grid, const HVFloatArray &data)
{
    if (data.IsEmpty())
        return;
    if (!SameShape(data, grid))
        HVWarningMessage("HVStructuredMesh3D(Grid,Array)", "Grid size is incompatible.");
    else
        Take(grid, {data});
}

bool operator==(const HVStructuredMesh3D &a, const HVStructuredMesh3D &b)
{
    // The values are compared first, so the grids' arrays are looked at only when the values
    // agree.
    return a.Data() == b.Data() && a.Grid() == b.Grid();
}

HVRegion1D ValueRange(const HVStructuredMesh3D &mesh)
{
    return ValueRange(mesh.Data());
}
