/*
 * Prints an arrow and stores it as six floats, the point before the vector.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/3D/HVPointVector3D.h>
#include <ZEDozeva/Variables/Support/HVFixedLength.h>

using namespace HVDetail;

void HVPointVector3D::pinfo() const
{
    PrintLine(InParentheses(point.x, point.y, point.z), " = ",
              InParentheses(vector.x, vector.y, vector.z));
}

void Read(const HVDataStorage &storage, const std::string &name, HVPointVector3D &arrow)
{
    const HVFloatArray saved = storage.ReadFloatArray(name);
    arrow = {};
    // Six numbers make an arrow, and the constructor used here turns `isSet` on. An empty entry
    // quietly gives no arrow; any other length gives none and is reported.
    if (saved.Length() == 6)
        arrow = {{saved(0), saved(1), saved(2)}, {saved(3), saved(4), saved(5)}};
    else if (saved.NotEmpty())
        HVErrorMessage("Read(input,name,HVPointVector3D)", "Invalid format");
}

void Write(HVDataStorage &storage, const std::string &name, const HVPointVector3D &arrow)
{
    WriteGuarded([&] { Write(storage, name, ColumnsOf<float>(arrow.point, arrow.vector)); });
}
