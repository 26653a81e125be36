#pragma once

#include <ZEDozeva/DataFile/HVDataStorage.h>

/// The m points origin, origin + h, origin + 2h, ... A grid without points is only a spacing.
class HVMesh1DGrid {
public:
    HVMesh1DGrid() = default;
    /// A negative size or a step of 0 or less is reported and gives the default grid.
    HVMesh1DGrid(double origin, double h, int m);

    int m() const { return size; }
    double Origin() const { return origin; }
    double h() const { return step; }

    /// The fractional index of a coordinate, which may lie outside the grid. Within 1e-10 of a
    /// whole number it is that number.
    double FromSpaceToGrid(double x) const;

    void pinfo() const;

private:
    int size = 0;
    double origin = 0;
    double step = 1;
};

/// The sizes are not compared.
bool operator==(const HVMesh1DGrid &a, const HVMesh1DGrid &b);

void Read(const HVDataStorage &storage, const std::string &name, HVMesh1DGrid &grid);
void Write(HVDataStorage &storage, const std::string &name, const HVMesh1DGrid &grid);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVMesh1DGrid &grid);
