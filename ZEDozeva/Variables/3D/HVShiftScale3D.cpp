/*
 * Prints and stores a shift with three scale factors as a column of six numbers, the shift first,
 * and makes maps that only shift.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/3D/HVShiftScale3D.h>
#include <ZEDozeva/Variables/Support/HVFixedLength.h>

using namespace HVDetail;

void HVShiftScale3D::pinfo() const
{
    PrintLine("Shift = ", InParentheses(shift.x, shift.y, shift.z),
              ", scale = ", InParentheses(scaleX, scaleY, scaleZ));
}

HVShiftScale3D ShiftBy(const HVPoint3D &shift)
{
    // Factors of 1 keep sizes: a shift of (10, 0, 0) takes (1, 2, 3) to (11, 2, 3).
    return {shift, 1, 1, 1};
}

void Read(const HVDataStorage &storage, const std::string &name, HVShiftScale3D &map)
{
    // An entry of the wrong length leaves the map that changes nothing, because the default
    // factors are 1.
    map = {};
    if (const auto saved = FixedLength<6>(storage.ReadDoubleArray(name), "HVShiftScale3D")) {
        const auto [x, y, z, scaleX, scaleY, scaleZ] = *saved;
        map = {{x, y, z}, scaleX, scaleY, scaleZ};
    }
}

void Write(HVDataStorage &storage, const std::string &name, const HVShiftScale3D &map)
{
    WriteGuarded([&] {
        const HVPoint3D &shift = map.Shift();
        Write(storage, name,
              Column({shift.x, shift.y, shift.z, map.ScaleX(), map.ScaleY(), map.ScaleZ()}));
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVShiftScale3D &map)
{
    WriteTagged(storage, name, map, "3D Shift And Scale");
}
