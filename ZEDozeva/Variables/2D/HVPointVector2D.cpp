/*
 * Prints an arrow and stores it as two columns, the start point and then the vector.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/2D/HVPointVector2D.h>
#include <ZEDozeva/Variables/Support/HVFixedLength.h>

using namespace HVDetail;

void HVPointVector2D::pinfo() const
{
    PrintLine(InParentheses(point.x, point.y), " = ", InParentheses(vector.x, vector.y));
}

void Read(const HVDataStorage &storage, const std::string &name, HVPointVector2D &arrow)
{
    const HVDoubleArray saved = storage.ReadDoubleArray(name);
    // Any entry that does not hold four numbers leaves the arrow unset; only one that is not empty
    // is also reported.
    arrow = {};
    // The total length decides, not the shape. The numbers 1, 2, 3, 4 are the arrow (3, 4) that
    // starts at (1, 2).
    if (saved.Length() == 4)
        arrow = {{saved(0), saved(1)}, {saved(2), saved(3)}};
    else if (saved.NotEmpty())
        HVErrorMessage("Read(input,name,HVPointVector2D)", "Invalid format");
}

void Write(HVDataStorage &storage, const std::string &name, const HVPointVector2D &arrow)
{
    WriteGuarded([&] { Write(storage, name, ColumnsOf<double>(arrow.point, arrow.vector)); });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVPointVector2D &arrow)
{
    WriteTagged(storage, name, arrow, "2D Vector");
}
