/*
 * Checks two component arrays against a structured grid and hands them to the base class, x first,
 * since `X()` reads `arrays[0]` and `Y()` reads `arrays[1]`.
 */
#include <ZEDozeva/Variables/2D/HVStructuredVectorField2D.h>

using namespace HVDetail;

HVStructuredVectorField2D::HVStructuredVectorField2D(const HVStructuredGrid2D &grid,
                                                     const HVFloatArray &X, const HVFloatArray &Y)
{
    const char *location = "HVStructuredVectorField2D(grid,x,y)";
    // The chain stops at the first fault, so a wrong x hides a wrong y.
    if (X.o() > 1 || Y.o() > 1)
        HVErrorMessage(location, "x and y can not be 3D.");
    else if (!HasShape(X, grid.m(), grid.n()))
        HVErrorMessage(location, "Size of x is incorrect.");
    else if (!HasShape(Y, grid.m(), grid.n()))
        HVErrorMessage(location, "Size of y is incorrect.");
    else
        Take(grid, {X, Y});
}
