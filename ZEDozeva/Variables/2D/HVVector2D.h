/*
 * Holds a pair of doubles, both zero unless given.
 */
#pragma once

class HVVector2D {
public:
    HVVector2D() = default;
    HVVector2D(double x, double y) : x(x), y(y) {}

    double x = 0;
    double y = 0;
};
