/*
 * Gives an axis-aligned plane its normal, its printed line and its saved form, a column of two
 * doubles that holds the type code and the value. Reading and writing pass the code through the
 * same test, so both agree on which codes mean a plane.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/3D/HVCoordinatePlane3D.h>
#include <ZEDozeva/Variables/Support/HVFixedLength.h>

using namespace HVDetail;

namespace {

bool IsAxis(double code)
{
    // Taking a double lets a saved code be tested before its cast: 1.5 or NaN fails here and is
    // not truncated to a plane.
    return code == 1 || code == 2 || code == 3;
}

} // namespace

HVVector3D HVCoordinatePlane3D::Normal() const
{
    const auto along = [this](PlaneType axis) { return type == axis ? 1.0f : 0.0f; };
    return {along(XPlane), along(YPlane), along(ZPlane)};
}

void HVCoordinatePlane3D::pinfo() const
{
    // IsAxis keeps the index within 0 to 2; YPlane gives 1 and prints y.
    if (type == NoPlane)
        std::cerr << "Empty";
    else if (IsAxis(type))
        PrintLine("xyz"[type - XPlane], " plane at ", value);
}

void Read(const HVDataStorage &storage, const std::string &name, HVCoordinatePlane3D &plane)
{
    plane = {};
    if (const auto saved = FixedLength<2>(storage.ReadDoubleArray(name), "HVCoordinatePlane3D")) {
        const auto [code, value] = *saved;
        if (IsAxis(code))
            plane = {static_cast<HVCoordinatePlane3D::PlaneType>(code), value};
    }
}

void Write(HVDataStorage &storage, const std::string &name, const HVCoordinatePlane3D &plane)
{
    WriteGuarded([&] {
        const double code = plane.Type();
        Write(storage, name, IsAxis(code) ? Column({code, plane.Value()}) : Column({0.0, 0.0}));
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVCoordinatePlane3D &plane)
{
    WriteTagged(storage, name, plane, "3D Coordinate Plane");
}
