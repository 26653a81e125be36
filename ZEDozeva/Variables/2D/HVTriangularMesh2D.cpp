/*
 * Builds meshes of one value per point on a triangular grid, read-only or writable, and compares
 * and saves them. Both kinds demand a column as long as the number of points; a mismatch is
 * reported and nothing is taken, so the mesh stays empty.
 */
#include <ZEDozeva/Variables/2D/HVTriangularMesh2D.h>

using namespace HVDetail;

HVTriangularMesh2D::HVTriangularMesh2D(const HVTriangularGrid2D &grid, const HVDoubleArray &values)
{
    if (!IsColumnOf(values, grid.NumberOfPoints()))
        HVErrorMessage("HVTriangularMesh2D(Grid,Array)", "Array is incompatible with grid.");
    else
        Take(grid, {values});
}

HVMutableTriangularMesh2D::HVMutableTriangularMesh2D(const HVTriangularGrid2D &grid)
    : HVMutableTriangularMesh2D(grid, Zeros(grid.NumberOfPoints()))
{}

HVMutableTriangularMesh2D::HVMutableTriangularMesh2D(const HVTriangularGrid2D &grid,
                                                     const HVMutableDoubleArray &values)
{
    if (!IsColumnOf(values, grid.NumberOfPoints()))
        HVErrorMessage("HVMutableTriangularMesh2D(grid,values)",
                       "Length of value array incorrect.");
    else
        TakeWritable(grid, values);
}

bool operator==(const HVTriangularMesh2D &a, const HVTriangularMesh2D &b)
{
    // Grid equality leaves out the optional parts, so meshes that differ only in a neighbour table
    // are equal.
    return a.Values() == b.Values() && a.Grid() == b.Grid();
}

HVRegion1D ValueRange(const HVTriangularMesh2D &mesh)
{
    return ValueRange(mesh.Values());
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVTriangularMesh2D &mesh)
{
    WriteTagged(storage, name, mesh, "2D Triangular Mesh");
}
