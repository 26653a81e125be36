/*
 * Prints a plane and stores it as one unlabelled column of nine floats: the point, the normal,
 * then up. `Write` and `Read` have to agree on that order.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/3D/HVPlane3D.h>
#include <ZEDozeva/Variables/Support/HVFixedLength.h>

using namespace HVDetail;

void HVPlane3D::pinfo() const
{
    PrintLine("Point = ", InParentheses(center.x, center.y, center.z),
              " - Normal = ", InParentheses(normal.x, normal.y, normal.z),
              " - Up = ", InParentheses(up.x, up.y, up.z));
}

void Read(const HVDataStorage &storage, const std::string &name, HVPlane3D &plane)
{
    // Reset first, so that an entry that does not give nine numbers leaves the default plane and
    // not the caller's old one.
    plane = {};
    if (const auto saved = FixedLength<9>(storage.ReadFloatArray(name), "HVPlane3D")) {
        const auto [x, y, z, normalX, normalY, normalZ, upX, upY, upZ] = *saved;
        plane = {{x, y, z}, {normalX, normalY, normalZ}, {upX, upY, upZ}};
    }
}

void Write(HVDataStorage &storage, const std::string &name, const HVPlane3D &plane)
{
    WriteGuarded([&] {
        Write(storage, name, ColumnsOf<float>(plane.Center(), plane.Normal(), plane.Up()));
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVPlane3D &plane)
{
    WriteTagged(storage, name, plane, "3D Plane");
}
