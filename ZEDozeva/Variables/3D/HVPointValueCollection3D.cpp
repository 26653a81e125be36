/*
 * Ties a column of values to a set of points, so that entry i belongs to point i, and prints and
 * bounds the result.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/3D/HVPointValueCollection3D.h>

using namespace HVDetail;

HVPointValueCollection3D::HVPointValueCollection3D(const HVPointCollection3D &points,
                                                   const HVDoubleArray &values)
{
    // For 5 points the column must be 5 x 1. Nothing is taken on failure, so points never appear
    // without values.
    if (IsColumnOf(values, points.NumberOfPoints()))
        Take(points, {values});
    else
        HVErrorMessage("HVPointValueCollection3D(Points,Values)", "Invalid size of value array.");
}

void HVPointValueCollection3D::pall() const
{
    for (int i = 0; i < Points().NumberOfPoints(); ++i) {
        const HVPoint3D point = Points()(i);
        PrintLine(i, " : ", point.x, ", ", point.y, ", ", point.z, " : ", Values()(i));
    }
}

HVRegion1D ValueRange(const HVPointValueCollection3D &collection)
{
    // The points play no part: the range is that of the value column.
    return ValueRange(collection.Values());
}

void WriteOne(HVDataStorage &storage, const std::string &name,
              const HVPointValueCollection3D &collection)
{
    WriteTagged(storage, name, collection, "3D Point Value Collection");
}
