/*
 * Builds a mesh of one value per grid point, after checking the array against the grid, and
 * compares and saves it. An array that passes goes to `Take` of the base class together with the
 * grid; otherwise the mesh stays as default-constructed.
 */
#include <ZEDozeva/Variables/2D/HVStructuredMesh2D.h>

using namespace HVDetail;

HVStructuredMesh2D::HVStructuredMesh2D(const HVStructuredGrid2D &grid, const HVDoubleArray &data)
{
    const char *location = "HVStructuredMesh2D(Grid,Array)";
    if (data.IsEmpty())
        return;
    // `HasShape` is given m and n alone, so the third dimension is tested apart and first.
    if (data.o() != 1)
        HVErrorMessage(location, "Array is three dimensional.");
    else if (!HasShape(data, grid.m(), grid.n()))
        HVWarningMessage(location, "Grid size is incompatible.");
    else
        Take(grid, {data});
}

bool operator==(const HVStructuredMesh2D &a, const HVStructuredMesh2D &b)
{
    // The grid comparison covers the masks too, so equal values under different masks make unequal
    // meshes.
    return a.Data() == b.Data() && a.Grid() == b.Grid();
}

HVRegion1D ValueRange(const HVStructuredMesh2D &mesh)
{
    return ValueRange(mesh.Data());
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVStructuredMesh2D &mesh)
{
    WriteTagged(storage, name, mesh, "2D Structured Mesh");
}
