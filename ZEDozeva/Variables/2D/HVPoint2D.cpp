/*
 * Prints a point and saves it as a column of two numbers, x before y.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/2D/HVPoint2D.h>
#include <ZEDozeva/Variables/Support/HVFixedLength.h>

using namespace HVDetail;

void HVPoint2D::pinfo() const
{
    PrintLine(InParentheses(x, y));
}

void Read(const HVDataStorage &storage, const std::string &name, HVPoint2D &point)
{
    point = ReadFixedLength<HVPoint2D, 2>(storage, name, "HVPoint2D");
}

void Write(HVDataStorage &storage, const std::string &name, const HVPoint2D &point)
{
    // The column is an array, so the inner call goes to the overload for arrays and not back to
    // this function.
    WriteGuarded([&] { Write(storage, name, Column({point.x, point.y})); });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVPoint2D &point)
{
    WriteTagged(storage, name, point, "2D Point");
}
