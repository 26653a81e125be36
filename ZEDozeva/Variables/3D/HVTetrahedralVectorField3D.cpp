/*
 * Joins a grid to a 3 x N array of vectors, and stays empty after a report if the two do not
 * match.
 */
#include <ZEDozeva/Variables/3D/HVTetrahedralVectorField3D.h>

using namespace HVDetail;

HVTetrahedralVectorField3D::HVTetrahedralVectorField3D(const HVTetrahedralGrid3D &grid,
                                                       const HVFloatArray &vectors)
{
    const char *location = "HVTetrahedralVectorField3D(grid,vectors)";
    // A 2 x 8 array on eight points passes this test and fails the next, which leaves an empty
    // array alone.
    if (vectors.n() != grid.NumberOfVertices())
        HVErrorMessage(location, "Length of value array incorrect.");
    else if (vectors.NotEmpty() && !HasRows(vectors, 3))
        HVErrorMessage(location, "Vector array incorrect.");
    else
        Take(grid, {vectors});
}

void WriteOne(HVDataStorage &storage, const std::string &name,
              const HVTetrahedralVectorField3D &field)
{
    WriteTagged(storage, name, field, "3D Tetrahedral Vector Field");
}
