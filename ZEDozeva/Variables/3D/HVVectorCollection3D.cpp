/*
 * Joins scattered points to their vectors once the array proves to be 3 x N.
 */
#include <ZEDozeva/Variables/3D/HVVectorCollection3D.h>

using namespace HVDetail;

HVVectorCollection3D::HVVectorCollection3D(const HVPointCollection3D &points,
                                           const HVFloatArray &vectors)
{
    // No points with no vectors make an empty collection without a report; other misfits are
    // reported.
    if (HasShape(vectors, 3, points.NumberOfPoints()))
        Take(points, {vectors});
    else if (!points.IsEmpty() || vectors.NotEmpty())
        HVErrorMessage("HVVectorCollection3D(Points,Vectors)", "Invalid size for vector array.");
}

void WriteOne(HVDataStorage &storage, const std::string &name,
              const HVVectorCollection3D &collection)
{
    WriteTagged(storage, name, collection, "3D Vector Collection");
}
