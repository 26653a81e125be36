/*
 * Builds a prism grid from a triangulation and a table of heights, and prints, compares, bounds
 * and stores it. The table needs one row for each xy point, while its number of columns is free
 * and sets the number of slices. Loading uses the same constructor, so saved arrays that do not
 * fit are reported there.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/1D/HVRegion1D.h>
#include <ZEDozeva/Variables/3D/HVPrismGrid3D.h>

using namespace HVDetail;

HVPrismGrid3D::HVPrismGrid3D(const HVTriangularGrid2D &xy, const HVFloatArray &z)
{
    const char *location = "HVPrismGrid3D(xy,z)";
    if (z.o() > 1) {
        HVErrorMessage(location, "z is a 3D array");
    } else if (z.m() != xy.NumberOfPoints()) {
        HVErrorMessage(location, "z.n()!=xy.NumberOfPoints()");
    } else {
        this->xy = xy;
        this->z = z;
    }
}

void HVPrismGrid3D::pinfo() const
{
    PrintLine(NumberOfTriangles(), " triangles, ", NumberOfPoints(), " points, ", NumberOfZSlices(),
              " slices", OptionalPartsText(xy), ".");
}

bool operator==(const HVPrismGrid3D &a, const HVPrismGrid3D &b)
{
    return a.XYGrid() == b.XYGrid() && a.ZValues() == b.ZValues();
}

HVRegion3D BoundingBox(const HVPrismGrid3D &grid)
{
    // The xy and z extents are found separately, so a point whose height is NaN still widens the
    // box in x and y.
    const HVRegion2D xy = BoundingBox(grid.XYGrid());
    const HVRegion1D z = ValueRange(grid.ZValues());
    if (!xy.isSet || !z.isSet)
        return {};
    return {{xy.xmin, xy.ymin, z.minimum}, {xy.xmax, xy.ymax, z.maximum}};
}

void Read(const HVDataStorage &storage, const std::string &name, HVPrismGrid3D &grid)
{
    // Resolved once and used for both reads, so that the heights belong to the same entry as the
    // triangulation.
    const std::string resolved = storage.ResolveName(name);
    const auto xy = ReadAs<HVTriangularGrid2D>(storage, resolved);
    grid = HVPrismGrid3D(xy, storage.ReadFloatArray(resolved + "_z"));
}

void Write(HVDataStorage &storage, const std::string &name, const HVPrismGrid3D &grid)
{
    WriteGuarded([&] {
        Write(storage, name + "_bbox3D", BoundingBox(grid));
        Write(storage, name + "_z", grid.ZValues());
        Write(storage, name, grid.XYGrid());
    });
}
