/*
 * Prints, saves and loads a coordinate line, kept in storage as two doubles: the type code, then
 * the value. Loading and saving put the code through the same test, and a code that fails it
 * becomes no line at 0.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/2D/HVCoordinateLine2D.h>
#include <ZEDozeva/Variables/Support/HVFixedLength.h>

using namespace HVDetail;

namespace {

// The code is still a double here, so a saved 1.5 is refused instead of being cut to 1 by the cast
// in `Read`.
bool IsAxis(double code)
{
    return code == 1 || code == 2;
}

} // namespace

void HVCoordinateLine2D::pinfo() const
{
    if (type == NoLine)
        std::cerr << "Empty" << std::flush;
    else if (IsAxis(type))
        PrintLine("xy"[type - XLine], " line at ", value);
}

void Read(const HVDataStorage &storage, const std::string &name, HVCoordinateLine2D &line)
{
    line = {};
    if (const auto saved = FixedLength<2>(storage.ReadDoubleArray(name), "HVCoordinateLine2D")) {
        const auto [code, value] = *saved;
        if (IsAxis(code))
            line = {HVCoordinateLine2D::LineType{static_cast<int>(code)}, value};
    }
}

void Write(HVDataStorage &storage, const std::string &name, const HVCoordinateLine2D &line)
{
    WriteGuarded([&] {
        const double code = line.Type();
        Write(storage, name, IsAxis(code) ? Column({code, line.Value()}) : Column({0.0, 0.0}));
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVCoordinateLine2D &line)
{
    WriteTagged(storage, name, line, "2D Coordinate Line");
}
