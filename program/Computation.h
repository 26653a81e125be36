#pragma once

#include <ZEDozeva/Variables/3D/HVSurface3D.h>

/// Moves every point (x, y, z) to (x, y, z + a·x). The result has no normals and no neighbour
/// table; a surface in triangle form has no points, and gives the empty surface.
HVSurface3D Computation(HVSurface3D surface, double a);
