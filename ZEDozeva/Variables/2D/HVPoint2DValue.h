/*
 * Ties one number to a point in the plane; the two are saved together in one entry.
 */
#pragma once

#include <ZEDozeva/Variables/2D/HVPoint2D.h>

class HVPoint2DValue {
public:
    HVPoint2DValue() = default;
    HVPoint2DValue(const HVPoint2D &point, double value) : point(point), value(value) {}

    void pinfo() const;

    HVPoint2D point;
    /* With the point's own defaults this makes an empty sample the value 0 at the origin. */
    double value = 0;
};

void Read(const HVDataStorage &storage, const std::string &name, HVPoint2DValue &sample);
void Write(HVDataStorage &storage, const std::string &name, const HVPoint2DValue &sample);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVPoint2DValue &sample);
