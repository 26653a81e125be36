#include "Computation.h"

// NOLINTNEXTLINE(performance-unnecessary-value-param): a surface is five handles
HVSurface3D Computation(HVSurface3D surface, double a)
{
    HVMutableFloatArray moved(3, surface.NumberOfPoints());
    const float *from = surface.Points().Pointer();
    for (float *to = moved.begin(); to != moved.end(); to += 3, from += 3) {
        to[0] = from[0];
        to[1] = from[1];
        to[2] = static_cast<float>(from[0] * a + from[2]);
    }
    return {surface.Connections(), moved};
}
