/*
 * Joins scattered points with a column of values of the same length. The constructor takes both or
 * neither, and printing then walks them with one index.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/2D/HVPointValueCollection2D.h>

using namespace HVDetail;

HVPointValueCollection2D::HVPointValueCollection2D(const HVPointCollection2D &points,
                                                   const HVDoubleArray &values)
{
    if (IsColumnOf(values, points.NumberOfPoints()))
        Take(points, {values});
    else
        HVErrorMessage("HVPointValueCollection2D(Points,Values)", "Invalid size of value array.");
}

void HVPointValueCollection2D::pall() const
{
    if (Points().IsEmpty())
        return PrintLine("Empty");
    for (int i = 0; i < Points().NumberOfPoints(); ++i) {
        const HVPoint2D point = Points()(i);
        PrintLine(point.x, ", ", point.y, " - ", Values()(i));
    }
}

// Both parts must match, so equal values at other points make the collections differ.
bool operator==(const HVPointValueCollection2D &a, const HVPointValueCollection2D &b)
{
    return a.Points() == b.Points() && a.Values() == b.Values();
}

HVRegion1D ValueRange(const HVPointValueCollection2D &collection)
{
    // Looks at the values alone, so one counts even if its point has a NaN coordinate and is
    // missing from the bounding box.
    return ValueRange(collection.Values());
}

void WriteOne(HVDataStorage &storage, const std::string &name,
              const HVPointValueCollection2D &collection)
{
    WriteTagged(storage, name, collection, "2D Point Value Collection");
}
