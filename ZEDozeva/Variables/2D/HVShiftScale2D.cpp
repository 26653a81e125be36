/*
 * Prints a shift with its scale factors and stores them as one column of four numbers, the shift
 * first.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/2D/HVShiftScale2D.h>
#include <ZEDozeva/Variables/Support/HVFixedLength.h>

using namespace HVDetail;

void HVShiftScale2D::pinfo() const
{
    PrintLine("Shift = ", InParentheses(shift.x, shift.y),
              ", scale = ", InParentheses(scaleX, scaleY));
}

void Read(const HVDataStorage &storage, const std::string &name, HVShiftScale2D &map)
{
    // If the entry does not hold four numbers, the result is the map that changes nothing.
    map = {};
    if (const auto saved = FixedLength<4>(storage.ReadDoubleArray(name), "HVShiftScale2D")) {
        // Same order as in Write: 1, 2, 3, 4 shifts by (1, 2) and scales x by 3 and y by 4.
        const auto [x, y, scaleX, scaleY] = *saved;
        map = {{x, y}, scaleX, scaleY};
    }
}

void Write(HVDataStorage &storage, const std::string &name, const HVShiftScale2D &map)
{
    WriteGuarded([&] {
        Write(storage, name, Column({map.Shift().x, map.Shift().y, map.ScaleX(), map.ScaleY()}));
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVShiftScale2D &map)
{
    WriteTagged(storage, name, map, "2D Shift And Scale");
}
