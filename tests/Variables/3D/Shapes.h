/*
 * Gives tests a cube-shaped region and a two-triangle surface with points from (0, 1, 2) to (9,
 * 10, 11).
 */
#pragma once

#include <ZEDozeva/Variables/3D/HVSurface3D.h>

#include "Helpers/Arrays.h"

inline HVRegion3D Cube(double low, double high)
{
    return {{low, low, low}, {high, high, high}};
}

/// Two triangles on four points.
inline HVSurface3D Square(const HVFloatArray &normals = {})
{
    return {Matrix<int>({{0, 1, 2}, {0, 2, 3}}), Counting<float>(3, 4), normals, {}};
}
