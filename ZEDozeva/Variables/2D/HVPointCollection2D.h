#pragma once

#include <ZEDozeva/Variables/2D/HVRegion2D.h>
#include <ZEDozeva/Variables/Support/HVSaveInfo.h>

/// Scattered points, perhaps with a number for each. Copies share the arrays. A constructor that
/// reports its arguments leaves the collection empty.
class HVPointCollection2D {
public:
    HVPointCollection2D() = default;
    /// `points` is 2 x N, or empty.
    HVPointCollection2D(const HVDoubleArray &points);
    /// `pointNumbers` is N x 1. The numbers are carried along and mean nothing to the library.
    HVPointCollection2D(const HVDoubleArray &points, const HVIntArray &pointNumbers);

    const HVDoubleArray &Data() const { return points; }
    const HVIntArray &PointNumbers() const { return pointNumbers; }
    int NumberOfPoints() const { return points.n(); }
    bool IsEmpty() const { return points.IsEmpty(); }
    HVPoint2D operator()(int i) const { return {points(0, i), points(1, i)}; }

    void pinfo() const;
    void pall() const { points.pall(); }

private:
    HVDoubleArray points;
    HVIntArray pointNumbers;
};

using HVPointCollection2D_SaveInfo = HVSaveInfo<HVPointCollection2D>;

/// Point numbers are not compared.
bool operator==(const HVPointCollection2D &a, const HVPointCollection2D &b);

HVRegion2D BoundingBox(const HVPointCollection2D &collection);

void Read(const HVDataStorage &storage, const std::string &name, HVPointCollection2D &collection);
void Write(HVDataStorage &storage, const std::string &name, const HVPointCollection2D &collection);
void WriteOne(HVDataStorage &storage, const std::string &name,
              const HVPointCollection2D &collection);
