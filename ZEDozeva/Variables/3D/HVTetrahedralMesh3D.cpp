/*
 * Builds a mesh from a grid and one value for each of its points, and hands both to the base class
 * only if the counts agree.
 */
#include <ZEDozeva/Variables/3D/HVTetrahedralMesh3D.h>

using namespace HVDetail;

HVTetrahedralMesh3D::HVTetrahedralMesh3D(const HVTetrahedralGrid3D &grid,
                                         const HVFloatArray &values)
{
    // Only the length counts: a grid of six points accepts a 6 x 1 or a 2 x 3 array alike.
    if (values.Length() != grid.NumberOfVertices())
        HVErrorMessage("HVTetrahedralMesh3D(grid,values)", "Length of value array incorrect.");
    else
        Take(grid, {values});
}

// The zeros are made to the grid's own count, so the length test below does not refuse them.
HVMutableTetrahedralMesh3D::HVMutableTetrahedralMesh3D(const HVTetrahedralGrid3D &grid)
    : HVMutableTetrahedralMesh3D(grid, Zeros(grid.NumberOfVertices()))
{}

HVMutableTetrahedralMesh3D::HVMutableTetrahedralMesh3D(const HVTetrahedralGrid3D &grid,
                                                       const HVMutableFloatArray &values)
{
    if (values.Length() != grid.NumberOfVertices())
        HVErrorMessage("HVMutableTetrahedralMesh3D(grid,values)",
                       "Length of value array incorrect.");
    else
        TakeWritable(grid, values);
}

HVRegion1D ValueRange(const HVTetrahedralMesh3D &mesh)
{
    return ValueRange(mesh.Values());
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVTetrahedralMesh3D &mesh)
{
    WriteTagged(storage, name, mesh, "3D Tetrahedral Mesh");
}
