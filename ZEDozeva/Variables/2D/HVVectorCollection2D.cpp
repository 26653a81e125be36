/*
 * Pairs scattered points with a 2 x N array of vectors, and saves the result under a type tag.
 */
#include <ZEDozeva/Variables/2D/HVVectorCollection2D.h>

using namespace HVDetail;

HVVectorCollection2D::HVVectorCollection2D(const HVPointCollection2D &points,
                                           const HVDoubleArray &vectors)
{
    if (HasShape(vectors, 2, points.NumberOfPoints()))
        Take(points, {vectors});
    else if (!points.IsEmpty() || vectors.NotEmpty())
        HVErrorMessage("HVVectorCollection2D(Points,Vectors)", "Invalid size for vector array.");
}

void WriteOne(HVDataStorage &storage, const std::string &name,
              const HVVectorCollection2D &collection)
{
    WriteTagged(storage, name, collection, "2D Vector Collection");
}
