#pragma once

#include <ZEDozeva/Variables/2D/HVPoint2D.h>
#include <ZEDozeva/Variables/2D/HVVector2D.h>

/// An arrow that starts at a point, or none.
class HVPointVector2D {
public:
    HVPointVector2D() = default;
    HVPointVector2D(const HVPoint2D &point, const HVVector2D &vector)
        : isSet(true), point(point), vector(vector)
    {}

    void pinfo() const;

    bool isSet = false;
    HVPoint2D point;
    HVVector2D vector;
};

/// `isSet` is not saved: `Read` sets it unless the entry is empty, which `Write` never saves.
void Read(const HVDataStorage &storage, const std::string &name, HVPointVector2D &arrow);
void Write(HVDataStorage &storage, const std::string &name, const HVPointVector2D &arrow);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVPointVector2D &arrow);
