#pragma once

#include <ZEDozeva/Variables/3D/HVPoint3D.h>
#include <ZEDozeva/Variables/3D/HVVector3D.h>

/// An arrow that starts at a point, or none.
class HVPointVector3D {
public:
    HVPointVector3D() = default;
    HVPointVector3D(const HVPoint3D &point, const HVVector3D &vector)
        : isSet(true), point(point), vector(vector)
    {}

    void pinfo() const;

    bool isSet = false;
    HVPoint3D point;
    HVVector3D vector;
};

/// `isSet` is not saved: `Read` sets it unless the entry is empty, which `Write` never saves. The
/// point is saved in single precision.
void Read(const HVDataStorage &storage, const std::string &name, HVPointVector3D &arrow);
void Write(HVDataStorage &storage, const std::string &name, const HVPointVector3D &arrow);
