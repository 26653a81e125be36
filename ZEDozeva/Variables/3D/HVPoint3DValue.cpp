/*
 * Prints a point with its value and stores the two as a single column of four numbers, the value
 * last, which is read back in double precision.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/3D/HVPoint3DValue.h>
#include <ZEDozeva/Variables/Support/HVFixedLength.h>

using namespace HVDetail;

void HVPoint3DValue::pinfo() const
{
    PrintLine(InParentheses(point.x, point.y, point.z), " - ", value);
}

void Read(const HVDataStorage &storage, const std::string &name, HVPoint3DValue &sample)
{
    // Cleared before the length is checked, so a rejected entry yields value 0 at the origin
    // instead of what the caller had.
    sample = {};
    if (const auto saved = FixedLength<4>(storage.ReadDoubleArray(name), "HVPoint3DValue")) {
        const auto [x, y, z, value] = *saved;
        sample = {{x, y, z}, value};
    }
}

void Write(HVDataStorage &storage, const std::string &name, const HVPoint3DValue &sample)
{
    WriteGuarded([&] {
        Write(storage, name,
              Column({sample.point.x, sample.point.y, sample.point.z, sample.value}));
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVPoint3DValue &sample)
{
    WriteTagged(storage, name, sample, "3D Point Value");
}
