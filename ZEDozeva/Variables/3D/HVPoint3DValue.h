/*
 * Pairs a point with one number, both open to change, and declares how the pair is printed, read
 * and written; the default is 0 at the origin.
 */
#pragma once

#include <ZEDozeva/Variables/3D/HVPoint3D.h>

class HVPoint3DValue {
public:
    HVPoint3DValue() = default;
    HVPoint3DValue(const HVPoint3D &point, double value) : point(point), value(value) {}

    void pinfo() const;

    HVPoint3D point;
    double value = 0;
};

void Read(const HVDataStorage &storage, const std::string &name, HVPoint3DValue &sample);
void Write(HVDataStorage &storage, const std::string &name, const HVPoint3DValue &sample);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVPoint3DValue &sample);
