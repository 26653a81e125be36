/*
 * Grows, intersects and joins axis-aligned boxes, finds the box of a point array, and prints and
 * stores boxes. `Offset` and `Intersection` compute the bounds first and then look for a minimum
 * above its maximum to learn that nothing is left, but they answer that case differently.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/3D/HVRegion3D.h>
#include <ZEDozeva/Variables/Support/HVBounds.h>

using namespace HVDetail;

namespace {

// Strict, so a box without thickness, such as one with x from 2 to 2, still counts as a box.
bool IsInsideOut(const HVRegion3D &box)
{
    return box.xmin > box.xmax || box.ymin > box.ymax || box.zmin > box.zmax;
}

/// Inside out if the boxes are disjoint.
HVRegion3D Overlap(const HVRegion3D &a, const HVRegion3D &b)
{
    // The x ranges [0, 2] and [3, 5] give xmin 3 and xmax 2, which tells the callers that the
    // boxes are apart.
    return {{std::max(a.xmin, b.xmin), std::max(a.ymin, b.ymin), std::max(a.zmin, b.zmin)},
            {std::min(a.xmax, b.xmax), std::min(a.ymax, b.ymax), std::min(a.zmax, b.zmax)}};
}

} // namespace

bool HVRegion3D::Contains(const HVRegion3D &other) const
{
    return xmin <= other.xmin && other.xmax <= xmax && ymin <= other.ymin && other.ymax <= ymax &&
           zmin <= other.zmin && other.zmax <= zmax;
}

void HVRegion3D::pinfo() const
{
    PrintLine("[", xmin, ", ", xmax, "] x [", ymin, ", ", ymax, "] x [", zmin, ", ", zmax, "]");
}

HVRegion3D Offset(const HVRegion3D &region, double distance)
{
    if (!region.isSet)
        return region;
    // With distance -3 the x range [0, 4] becomes [3, 1], so the result is not set. With -2 it
    // becomes [2, 2], a flat box that is kept.
    const HVRegion3D grown(
        {region.xmin - distance, region.ymin - distance, region.zmin - distance},
        {region.xmax + distance, region.ymax + distance, region.zmax + distance});
    return IsInsideOut(grown) ? HVRegion3D() : grown;
}

bool BoxesIntersect(const HVRegion3D &a, const HVRegion3D &b)
{
    const HVRegion3D box = Overlap(a, b);
    // The x ranges [0, 2] and [2, 5] overlap in [2, 2], which the strict test rejects. A flat box
    // therefore intersects nothing, not even itself.
    return a.isSet && b.isSet && box.xmin < box.xmax && box.ymin < box.ymax && box.zmin < box.zmax;
}

HVRegion3D Intersection(const HVRegion3D &a, const HVRegion3D &b)
{
    const HVRegion3D box = Overlap(a, b);
    // Touching boxes pass this test and give a flat box, although `BoxesIntersect` says no for
    // them.
    return IsInsideOut(box) ? HVRegion3D(HVPoint3D(), HVPoint3D()) : box;
}

HVRegion3D Union(const HVRegion3D &a, const HVRegion3D &b)
{
    // Without these early returns the zero bounds of an unset region would stretch the union to
    // the origin: [3, 5] would become [0, 5].
    if (!a.isSet)
        return b;
    if (!b.isSet)
        return a;
    return {{std::min(a.xmin, b.xmin), std::min(a.ymin, b.ymin), std::min(a.zmin, b.zmin)},
            {std::max(a.xmax, b.xmax), std::max(a.ymax, b.ymax), std::max(a.zmax, b.zmax)}};
}

HVRegion3D BoundingBox3D(const HVFloatArray &points)
{
    // Any multiple of three rows will do. With 6 rows each column holds two points, and the loop
    // below steps through the data three floats at a time, regardless of columns.
    if (points.m() % 3 != 0) {
        HVErrorMessage("BoundingBox(Array)", "The array had an incorrect size.");
        return {};
    }
    Bounds<float, 3> bounds;
    for (const float *point = points.begin(); point != points.end(); point += 3)
        bounds.AddIfFinite(point);
    return bounds.As<HVRegion3D>();
}

void Read(const HVDataStorage &storage, const std::string &name, HVRegion3D &region)
{
    const HVDoubleArray saved = storage.ReadDoubleArray(name);
    region = {};
    // The saved order is minimum and maximum axis by axis, so the lower corner sits at 0, 2, 4 and
    // the upper one at 1, 3, 5.
    if (saved.Length() == 6)
        region = {{saved(0), saved(2), saved(4)}, {saved(1), saved(3), saved(5)}};
}

void Write(HVDataStorage &storage, const std::string &name, const HVRegion3D &region)
{
    WriteGuarded([&] {
        // An empty array reads back as a region that is not set, whereas six zeros would read back
        // as a set one.
        if (!region.isSet)
            return Write(storage, name, HVDoubleArray());
        Write(
            storage, name,
            Column({region.xmin, region.xmax, region.ymin, region.ymax, region.zmin, region.zmax}));
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVRegion3D &region)
{
    WriteTagged(storage, name, region, "3D Region");
}
