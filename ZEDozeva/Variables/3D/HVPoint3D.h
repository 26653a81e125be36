/*
 * A point in double precision whose coordinates can be written directly, with functions to print,
 * read and write it; the default is the origin.
 */
#pragma once

#include <ZEDozeva/DataFile/HVDataStorage.h>

class HVPoint3D {
public:
    HVPoint3D() = default;
    HVPoint3D(double x, double y, double z) : x(x), y(y), z(z) {}

    void pinfo() const;

    double x = 0;
    double y = 0;
    double z = 0;
};

void Read(const HVDataStorage &storage, const std::string &name, HVPoint3D &point);
void Write(HVDataStorage &storage, const std::string &name, const HVPoint3D &point);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVPoint3D &point);
