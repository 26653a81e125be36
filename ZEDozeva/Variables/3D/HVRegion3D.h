#pragma once

#include <ZEDozeva/Variables/3D/HVPoint3D.h>

/// An axis-aligned box, or none. The bounds of a region that is not set are 0.
class HVRegion3D {
public:
    HVRegion3D() = default;
    /// The corners are taken as they are, not sorted.
    HVRegion3D(const HVPoint3D &min, const HVPoint3D &max)
        : isSet(true), xmin(min.x), xmax(max.x), ymin(min.y), ymax(max.y), zmin(min.z), zmax(max.z)
    {}

    /// Compares the bounds, inclusively, whether or not the regions are set.
    bool Contains(const HVRegion3D &other) const;

    void pinfo() const;

    bool isSet = false;
    double xmin = 0;
    double xmax = 0;
    double ymin = 0;
    double ymax = 0;
    double zmin = 0;
    double zmax = 0;
};

/// The bounds are compared also when the regions are not set.
inline bool operator==(const HVRegion3D &a, const HVRegion3D &b)
{
    return a.isSet == b.isSet && a.xmin == b.xmin && a.xmax == b.xmax && a.ymin == b.ymin &&
           a.ymax == b.ymax && a.zmin == b.zmin && a.zmax == b.zmax;
}

/// The box grown by `distance` on every side; not set if a negative distance leaves nothing.
HVRegion3D Offset(const HVRegion3D &region, double distance);

/// Boxes that only touch do not intersect.
bool BoxesIntersect(const HVRegion3D &a, const HVRegion3D &b);

/// Always set: disjoint boxes give the box whose bounds are all 0, and an operand that is not set
/// takes part with the bounds that it holds.
HVRegion3D Intersection(const HVRegion3D &a, const HVRegion3D &b);

/// The smallest box that covers both; a region that is not set adds nothing.
HVRegion3D Union(const HVRegion3D &a, const HVRegion3D &b);

/// The box of the finite points among the x, y, z triples of a 3k x N array.
HVRegion3D BoundingBox3D(const HVFloatArray &points);

/// An entry that does not hold six numbers reads as a region that is not set, without a report.
void Read(const HVDataStorage &storage, const std::string &name, HVRegion3D &region);
void Write(HVDataStorage &storage, const std::string &name, const HVRegion3D &region);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVRegion3D &region);
