/*
 * Carries a shift and two scale factors as plain data, set on construction and then only read or
 * replaced as a whole. It does not fix the order in which they are applied.
 */
#pragma once

#include <ZEDozeva/Variables/2D/HVPoint2D.h>

/// A shift and a scale factor for each axis. The default changes nothing.
class HVShiftScale2D {
public:
    HVShiftScale2D() = default;
    // The factors are taken as they are, also 0 or negative ones.
    HVShiftScale2D(const HVPoint2D &shift, double scaleX, double scaleY)
        : shift(shift), scaleX(scaleX), scaleY(scaleY)
    {}

    const HVPoint2D &Shift() const { return shift; }
    double ScaleX() const { return scaleX; }
    double ScaleY() const { return scaleY; }

    void pinfo() const;

private:
    HVPoint2D shift;
    double scaleX = 1;
    double scaleY = 1;
};

void Read(const HVDataStorage &storage, const std::string &name, HVShiftScale2D &map);
void Write(HVDataStorage &storage, const std::string &name, const HVShiftScale2D &map);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVShiftScale2D &map);
