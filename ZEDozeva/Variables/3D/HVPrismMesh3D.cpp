/*
 * Ties a table of values to a prism grid, and takes it only if its shape is that of the heights.
 */
#include <ZEDozeva/Variables/3D/HVPrismMesh3D.h>

using namespace HVDetail;

HVPrismMesh3D::HVPrismMesh3D(const HVPrismGrid3D &grid, const HVFloatArray &values)
{
    if (!SameShape(values, grid.ZValues()))
        HVErrorMessage("HVPrismMesh3D(grid,values)", "Size of value array incorrect.");
    else
        Take(grid, {values});
}

HVRegion1D ValueRange(const HVPrismMesh3D &mesh)
{
    return ValueRange(mesh.Values());
}
