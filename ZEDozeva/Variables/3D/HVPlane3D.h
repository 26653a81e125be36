#pragma once

#include <ZEDozeva/Variables/3D/HVPoint3D.h>
#include <ZEDozeva/Variables/3D/HVVector3D.h>

/// A plane through a point, with a direction that counts as up.
class HVPlane3D {
public:
    HVPlane3D() = default;
    /// The vectors are kept as they are: they need be neither of unit length nor perpendicular.
    HVPlane3D(const HVPoint3D &center, const HVVector3D &normal, const HVVector3D &up)
        : center(center), normal(normal), up(up)
    {}

    const HVPoint3D &Center() const { return center; }
    const HVVector3D &Normal() const { return normal; }
    const HVVector3D &Up() const { return up; }

    void pinfo() const;

private:
    HVPoint3D center;
    HVVector3D normal;
    HVVector3D up;
};

/// The center is saved in single precision.
void Read(const HVDataStorage &storage, const std::string &name, HVPlane3D &plane);
void Write(HVDataStorage &storage, const std::string &name, const HVPlane3D &plane);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVPlane3D &plane);
