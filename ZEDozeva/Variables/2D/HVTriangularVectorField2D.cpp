/*
 * Checks two component columns against the points of a triangular grid, hands them to the base
 * class in the order x, y, and compares and saves the field.
 */
#include <ZEDozeva/Variables/2D/HVTriangularVectorField2D.h>

using namespace HVDetail;

HVTriangularVectorField2D::HVTriangularVectorField2D(const HVTriangularGrid2D &grid,
                                                     const HVDoubleArray &x, const HVDoubleArray &y)
{
    // One message covers both arrays, so it does not tell which of them failed.
    if (!IsColumnOf(x, grid.NumberOfPoints()) || !IsColumnOf(y, grid.NumberOfPoints()))
        HVErrorMessage("HVTriangularVectorField2D(Grid,Array,Array)",
                       "Arrays and grid are incompatible.");
    else
        Take(grid, {x, y});
}

bool operator==(const HVTriangularVectorField2D &a, const HVTriangularVectorField2D &b)
{
    // Optional parts of the grid, such as its boundary, do not count here.
    return a.X() == b.X() && a.Y() == b.Y() && a.Grid() == b.Grid();
}

void WriteOne(HVDataStorage &storage, const std::string &name,
              const HVTriangularVectorField2D &field)
{
    WriteTagged(storage, name, field, "2D Triangular Vector Field");
}
