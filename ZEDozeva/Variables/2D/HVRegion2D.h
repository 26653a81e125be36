#pragma once

#include <ZEDozeva/Variables/2D/HVPoint2D.h>

/// An axis-aligned rectangle, or none. The bounds of a region that is not set are 0.
class HVRegion2D {
public:
    HVRegion2D() = default;
    /// The corners are taken as they are, not sorted.
    HVRegion2D(const HVPoint2D &min, const HVPoint2D &max)
        : isSet(true), xmin(min.x), xmax(max.x), ymin(min.y), ymax(max.y)
    {}

    void pinfo() const;

    bool isSet = false;
    double xmin = 0;
    double xmax = 0;
    double ymin = 0;
    double ymax = 0;
};

/// The bounds are compared also when the regions are not set.
inline bool operator==(const HVRegion2D &a, const HVRegion2D &b)
{
    return a.isSet == b.isSet && a.xmin == b.xmin && a.xmax == b.xmax && a.ymin == b.ymin &&
           a.ymax == b.ymax;
}

/// The smallest rectangle that covers both; a region that is not set adds nothing.
HVRegion2D Union(const HVRegion2D &a, const HVRegion2D &b);

/// The box of the finite points among the columns of a 2 x N array, in all of its layers.
HVRegion2D BoundingBox2D(const HVDoubleArray &points);

/// An entry that does not hold four numbers reads as a region that is not set, without a report.
void Read(const HVDataStorage &storage, const std::string &name, HVRegion2D &region);
void Write(HVDataStorage &storage, const std::string &name, const HVRegion2D &region);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVRegion2D &region);
