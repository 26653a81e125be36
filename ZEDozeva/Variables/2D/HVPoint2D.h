/*
 * A plain pair of coordinates, the origin by default, with functions to compare, print and store
 * it.
 */
#pragma once

#include <ZEDozeva/DataFile/HVDataStorage.h>

class HVPoint2D {
public:
    HVPoint2D() = default;
    HVPoint2D(double x, double y) : x(x), y(y) {}

    void pinfo() const;

    double x = 0;
    double y = 0;
};

/* Exact, without a tolerance. A point with a NaN coordinate differs even from itself. */
inline bool operator!=(const HVPoint2D &a, const HVPoint2D &b)
{
    return a.x != b.x || a.y != b.y;
}

void Read(const HVDataStorage &storage, const std::string &name, HVPoint2D &point);
void Write(HVDataStorage &storage, const std::string &name, const HVPoint2D &point);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVPoint2D &point);
