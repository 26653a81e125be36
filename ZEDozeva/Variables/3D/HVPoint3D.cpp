/*
 * Prints a point and stores it as a column of three numbers, which are read back by position.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/3D/HVPoint3D.h>
#include <ZEDozeva/Variables/Support/HVFixedLength.h>

using namespace HVDetail;

void HVPoint3D::pinfo() const
{
    PrintLine(InParentheses(x, y, z));
}

void Read(const HVDataStorage &storage, const std::string &name, HVPoint3D &point)
{
    point = ReadFixedLength<HVPoint3D, 3>(storage, name, "HVPoint3D");
}

void Write(HVDataStorage &storage, const std::string &name, const HVPoint3D &point)
{
    // The inner call passes a column, not a point, so it picks the array overload and does not
    // recurse.
    WriteGuarded([&] { Write(storage, name, Column({point.x, point.y, point.z})); });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVPoint3D &point)
{
    WriteTagged(storage, name, point, "3D Point");
}
