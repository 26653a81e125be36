/*
 * Checks the shape of scattered points, and of their numbers if given, before it stores them, and
 * saves them under a main entry with suffixed companions. Reading goes through the same
 * constructors, so arrays from storage meet the same checks as arrays from a caller.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/2D/HVPointCollection2D.h>

using namespace HVDetail;

HVPointCollection2D::HVPointCollection2D(const HVDoubleArray &points)
{
    // An empty array passes whatever its row count and is not reported.
    if (points.NotEmpty() && !HasRows(points, 2))
        HVErrorMessage("HVPointCollection2D(Array)", "Invalid size of array.");
    else
        this->points = points;
}

HVPointCollection2D::HVPointCollection2D(const HVDoubleArray &points,
                                         const HVIntArray &pointNumbers)
{
    // Without points the numbers are dropped unchecked, even if there are some.
    if (points.IsEmpty())
        return;
    // Both arrays are checked before either is stored, so a bad number column does not leave
    // points behind.
    if (!HasRows(points, 2) || !IsColumnOf(pointNumbers, points.n())) {
        HVErrorMessage("HVPointCollection2D(Array,Point Numbers)", "Invalid size of array.");
        return;
    }
    this->points = points;
    this->pointNumbers = pointNumbers;
}

void HVPointCollection2D::pinfo() const
{
    PrintLine(IsEmpty() ? "No points" : Counted(NumberOfPoints(), "point"));
}

bool operator==(const HVPointCollection2D &a, const HVPointCollection2D &b)
{
    return a.Data() == b.Data();
}

HVRegion2D BoundingBox(const HVPointCollection2D &collection)
{
    return BoundingBox2D(collection.Data());
}

void Read(const HVDataStorage &storage, const std::string &name, HVPointCollection2D &collection)
{
    // Resolved once, so the points and their numbers are looked up under the same base name.
    const std::string resolved = storage.ResolveName(name);
    const HVDoubleArray points = storage.ReadDoubleArray(resolved);
    if (IsSaved(storage, resolved + "_ptN"))
        collection = HVPointCollection2D(points, storage.ReadIntArray(resolved + "_ptN"));
    else
        collection = HVPointCollection2D(points);
}

void Write(HVDataStorage &storage, const std::string &name, const HVPointCollection2D &collection)
{
    WriteGuarded([&] {
        Write(storage, name + "_bbox2D", BoundingBox(collection));
        // Saved only if there are numbers, which is why Read tests for the entry first. Read does
        // not use the box.
        if (collection.PointNumbers().NotEmpty())
            Write(storage, name + "_ptN", collection.PointNumbers());
        Write(storage, name, collection.Data());
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name,
              const HVPointCollection2D &collection)
{
    WriteTagged(storage, name, collection, "2D Point Collection");
}
