/*
 * Holds three components, x, y and z, zero unless given.
 */
#pragma once

/// Single precision, unlike `HVPoint3D`.
class HVVector3D {
public:
    HVVector3D() = default;
    HVVector3D(float x, float y, float z) : x(x), y(y), z(z) {}

    float x = 0;
    float y = 0;
    float z = 0;
};
