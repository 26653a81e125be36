/*
 * Prints a point with its value and stores the two as one column of three numbers.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/2D/HVPoint2DValue.h>
#include <ZEDozeva/Variables/Support/HVFixedLength.h>

using namespace HVDetail;

void HVPoint2DValue::pinfo() const
{
    PrintLine(InParentheses(point.x, point.y), " - ", value);
}

void Read(const HVDataStorage &storage, const std::string &name, HVPoint2DValue &sample)
{
    // Cleared first, so an entry without three numbers leaves the default sample and not the
    // caller's old one.
    sample = {};
    if (const auto saved = FixedLength<3>(storage.ReadDoubleArray(name), "HVPoint2DValue")) {
        // The order has to match the column in Write: 1, 2, 9 is the value 9 at (1, 2).
        const auto [x, y, value] = *saved;
        sample = {{x, y}, value};
    }
}

void Write(HVDataStorage &storage, const std::string &name, const HVPoint2DValue &sample)
{
    WriteGuarded([&] {
        Write(storage, name, Column({sample.point.x, sample.point.y, sample.value}));
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVPoint2DValue &sample)
{
    WriteTagged(storage, name, sample, "2D Point Value");
}
