/*
 * Builds a vector field from a grid and three component arrays, and stores nothing until each of
 * them has the grid's shape.
 */
#include <ZEDozeva/Variables/3D/HVStructuredVectorField3D.h>

using namespace HVDetail;

HVStructuredVectorField3D::HVStructuredVectorField3D(const HVStructuredGrid3D &grid,
                                                     const HVFloatArray &X, const HVFloatArray &Y,
                                                     const HVFloatArray &Z)
{
    const char *location = "HVStructuredVectorField3D(grid,x,y,z)";
    // The chain ends at the first misfit, so one call reports at most one component.
    if (!SameShape(X, grid))
        HVErrorMessage(location, "Size of x is incorrect.");
    else if (!SameShape(Y, grid))
        HVErrorMessage(location, "Size of y is incorrect.");
    else if (!SameShape(Z, grid))
        HVErrorMessage(location, "Size of z is incorrect.");
    else
        Take(grid, {X, Y, Z});
}
