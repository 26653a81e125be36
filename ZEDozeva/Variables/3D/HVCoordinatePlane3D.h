#pragma once

#include <ZEDozeva/DataFile/HVDataStorage.h>
#include <ZEDozeva/Variables/3D/HVVector3D.h>

/// The plane on which x, y or z has a given value; or none.
class HVCoordinatePlane3D {
public:
    /// The numbers are those of the saved form. Any other number is kept as given; its normal is
    /// the zero vector and it prints nothing.
    using PlaneType = int;
    static constexpr PlaneType NoPlane = 0;
    static constexpr PlaneType XPlane = 1;
    static constexpr PlaneType YPlane = 2;
    static constexpr PlaneType ZPlane = 3;

    HVCoordinatePlane3D() = default;
    HVCoordinatePlane3D(PlaneType type, double value) : type(type), value(value) {}

    PlaneType Type() const { return type; }
    double Value() const { return value; }
    /// The unit vector along the axis; the zero vector if there is no plane.
    HVVector3D Normal() const;

    void pinfo() const;

private:
    PlaneType type = NoPlane;
    double value = 0;
};

/// An unknown type is written and read as no plane at 0, without a report.
void Read(const HVDataStorage &storage, const std::string &name, HVCoordinatePlane3D &plane);
void Write(HVDataStorage &storage, const std::string &name, const HVCoordinatePlane3D &plane);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVCoordinatePlane3D &plane);
