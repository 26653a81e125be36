/*
 * Checks, prints, bounds and stores a float array in which column i is point i. Saving puts the
 * bounding box beside the points, but loading uses the points alone.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/3D/HVPointCollection3D.h>

using namespace HVDetail;

HVPointCollection3D::HVPointCollection3D(const HVFloatArray &points)
{
    // The empty array skips the row test, so an empty collection can be built or read without a
    // report.
    if (points.NotEmpty() && !HasRows(points, 3))
        HVErrorMessage("HVPointCollection3D(Array)", "Invalid size of array.");
    else
        this->points = points;
}

void HVPointCollection3D::pinfo() const
{
    PrintLine(IsEmpty() ? "No points" : Counted(NumberOfPoints(), "point"));
}

void HVPointCollection3D::pall() const
{
    for (int i = 0; i < NumberOfPoints(); ++i)
        PrintLine(i, " : ", points(0, i), ", ", points(1, i), ", ", points(2, i));
}

HVRegion3D BoundingBox(const HVPointCollection3D &collection)
{
    return BoundingBox3D(collection.Data());
}

void Read(const HVDataStorage &storage, const std::string &name, HVPointCollection3D &collection)
{
    // Goes through the checking constructor, so a saved array of the wrong shape is reported there
    // and `collection` ends up empty.
    collection = HVPointCollection3D(storage.ReadFloatArray(storage.ResolveName(name)));
}

void Write(HVDataStorage &storage, const std::string &name, const HVPointCollection3D &collection)
{
    WriteGuarded([&] {
        Write(storage, name + "_bbox3D", BoundingBox(collection));
        Write(storage, name, collection.Data());
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name,
              const HVPointCollection3D &collection)
{
    WriteTagged(storage, name, collection, "3D Point Collection");
}
