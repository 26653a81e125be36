/*
 * Computes, joins and stores axis-aligned rectangles. Each function treats a region that is not
 * set as a case of its own, because its zero bounds would otherwise pass for a rectangle at the
 * origin.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/2D/HVRegion2D.h>
#include <ZEDozeva/Variables/Support/HVBounds.h>

using namespace HVDetail;

void HVRegion2D::pinfo() const
{
    PrintLine("[", xmin, ", ", xmax, "] x [", ymin, ", ", ymax, "]");
}

HVRegion2D Union(const HVRegion2D &a, const HVRegion2D &b)
{
    // Joining the zero bounds would stretch the result: x from 2 to 3 would become 0 to 3.
    if (!a.isSet)
        return b;
    if (!b.isSet)
        return a;
    return {{std::min(a.xmin, b.xmin), std::min(a.ymin, b.ymin)},
            {std::max(a.xmax, b.xmax), std::max(a.ymax, b.ymax)}};
}

HVRegion2D BoundingBox2D(const HVDoubleArray &points)
{
    // The loop below steps two numbers at a time, so another row count would mix up the
    // coordinates.
    if (points.NotEmpty() && points.m() != 2) {
        HVErrorMessage("BoundingBox(Array)", "The array had an incorrect size.");
        return {};
    }
    Bounds<double, 2> bounds;
    for (const double *point = points.begin(); point != points.end(); point += 2)
        bounds.AddIfFinite(point);
    return bounds.As<HVRegion2D>();
}

void Read(const HVDataStorage &storage, const std::string &name, HVRegion2D &region)
{
    const HVDoubleArray saved = storage.ReadDoubleArray(name);
    region = {};
    // Saved by axis but built from corners, hence the crossed indices: 1, 4, 2, 6 gives the
    // corners (1, 2) and (4, 6).
    if (saved.Length() == 4)
        region = {{saved(0), saved(2)}, {saved(1), saved(3)}};
}

void Write(HVDataStorage &storage, const std::string &name, const HVRegion2D &region)
{
    WriteGuarded([&] {
        // Saved as an empty array, which reads back as not set. Four zeros would come back as a
        // set region.
        if (!region.isSet)
            return Write(storage, name, HVDoubleArray());
        Write(storage, name, Column({region.xmin, region.xmax, region.ymin, region.ymax}));
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVRegion2D &region)
{
    WriteTagged(storage, name, region, "2D Region");
}
