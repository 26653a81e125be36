/*
 * Converts coordinates to fractional indices on an evenly spaced grid, and saves and reads back
 * that grid. Origin and step share one entry, while the size has its own with the suffix "_size",
 * left out when it is 0. Reading ends in the constructor, so saved values meet the same checks as
 * values given in code.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/1D/HVMesh1DGrid.h>
#include <ZEDozeva/Variables/Support/HVFixedLength.h>

#include <cmath>

using namespace HVDetail;

HVMesh1DGrid::HVMesh1DGrid(double origin, double h, int m)
{
    const char *location = "HVMeshGrid(origin,h,m)";
    if (m < 0) {
        HVErrorMessage(location, "One of the size is negative.");
    } else if (h <= 0) {
        HVErrorMessage(location, "The step size is negative.");
    } else {
        size = m;
        this->origin = origin;
        step = h;
    }
}

double HVMesh1DGrid::FromSpaceToGrid(double x) const
{
    // Division can miss a whole number by a rounding error: with origin 0 and step 0.1, x = 0.3
    // gives 2.9999999999999996, which is returned as 3.
    const double index = (x - origin) / step;
    const double nearest = std::round(index);
    return std::abs(index - nearest) < 1e-10 ? nearest : index;
}

void HVMesh1DGrid::pinfo() const
{
    PrintLine("origin = ", origin, ", h = ", step, ", size = ", size);
}

bool operator==(const HVMesh1DGrid &a, const HVMesh1DGrid &b)
{
    return a.Origin() == b.Origin() && a.h() == b.h();
}

void Read(const HVDataStorage &storage, const std::string &name, HVMesh1DGrid &grid)
{
    const char *fault = "Incorrect size array.";
    grid = {};
    const auto spacing = FixedLength<2>(storage.ReadDoubleArray(name), "HVMesh1DGrid", fault);
    if (!spacing)
        return;
    const HVIntArray size = ReadIfSaved<HVIntArray>(storage, name + "_size");
    // The grid has already been reset, so a size array that is too long leaves the default grid.
    if (size.Length() > 1)
        return HVErrorMessage("ReadFromArray(HVMesh1DGrid)", fault);
    const auto [origin, step] = *spacing;
    // No saved size means 0, the one value that Write leaves out.
    grid = {origin, step, size.IsEmpty() ? 0 : size(0)};
}

void Write(HVDataStorage &storage, const std::string &name, const HVMesh1DGrid &grid)
{
    WriteGuarded([&] {
        if (grid.m() != 0)
            Write(storage, name + "_size", Column({grid.m()}));
        Write(storage, name, Column({grid.Origin(), grid.h()}));
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVMesh1DGrid &grid)
{
    WriteTagged(storage, name, grid, "1D Mesh Grid");
}
