#include "Computation.h"

// NOLINTNEXTLINE(performance-unnecessary-value-param): a surface is five handles
HVSurface3D Computation(HVSurface3D surface, double a)
{
    const HVFloatArray &points = surface.Points();
    HVMutableFloatArray moved(3, surface.NumberOfPoints());
    if (!HVDetail::HasRows(points, 3)) {
        // Only the constructor that checks nothing makes such a surface. Element access reports
        // what is missing and gives 0 for it.
        for (int i = 0; i < moved.n(); ++i) {
            moved(0, i) = points(0, i);
            moved(1, i) = points(1, i);
            moved(2, i) = static_cast<float>(points(0, i) * a + points(2, i));
        }
        return {surface.Connections(), moved};
    }
    const float *from = points.Pointer();
    for (float *to = moved.begin(); to != moved.end(); to += 3, from += 3) {
        to[0] = from[0];
        to[1] = from[1];
        to[2] = static_cast<float>(from[0] * a + from[2]);
    }
    return {surface.Connections(), moved};
}
