/*
 * A small value type for a map that acts on each axis separately; from outside it is read through
 * accessors and changed only by assigning a whole map.
 */
#pragma once

#include <ZEDozeva/Variables/3D/HVPoint3D.h>

/// Scales each coordinate by its own factor, and then shifts. The default changes nothing.
class HVShiftScale3D {
public:
    HVShiftScale3D() = default;
    // The shift itself is not scaled: with factor 2 and shift 5, the coordinate 3 goes to 11, not
    // 16.
    HVShiftScale3D(const HVPoint3D &shift, double scaleX, double scaleY, double scaleZ)
        : shift(shift), scaleX(scaleX), scaleY(scaleY), scaleZ(scaleZ)
    {}

    const HVPoint3D &Shift() const { return shift; }
    double ScaleX() const { return scaleX; }
    double ScaleY() const { return scaleY; }
    double ScaleZ() const { return scaleZ; }

    void pinfo() const;

private:
    HVPoint3D shift;
    // Starts at 1 because a factor of 0 would flatten the axis.
    double scaleX = 1;
    double scaleY = 1;
    double scaleZ = 1;
};

HVShiftScale3D ShiftBy(const HVPoint3D &shift);

void Read(const HVDataStorage &storage, const std::string &name, HVShiftScale3D &map);
void Write(HVDataStorage &storage, const std::string &name, const HVShiftScale3D &map);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVShiftScale3D &map);
