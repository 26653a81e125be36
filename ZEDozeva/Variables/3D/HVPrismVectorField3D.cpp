/*
 * Ties three component arrays to a prism grid once the shape of each has been checked.
 */
#include <ZEDozeva/Variables/3D/HVPrismVectorField3D.h>

HVPrismVectorField3D::HVPrismVectorField3D(const HVPrismGrid3D &grid, const HVFloatArray &x,
                                           const HVFloatArray &y, const HVFloatArray &z)
{
    const char *location = "HVPrismVectorField3D(grid,x,y,z)";
    // Rows count triangles here, not points: with 4 points, 2 triangles and 3 slices a component
    // is 2 x 3, although the heights are 4 x 3.
    const auto fits = [&](const HVFloatArray &component) {
        return component.m() == grid.NumberOfTriangles() &&
               component.n() == grid.NumberOfZSlices() && component.o() <= 1;
    };
    if (!fits(x))
        HVErrorMessage(location, "Size of x is incorrect.");
    else if (!fits(y))
        HVErrorMessage(location, "Size of y is incorrect.");
    else if (!fits(z))
        HVErrorMessage(location, "Size of z is incorrect.");
    else
        Take(grid, {x, y, z});
}
