/*
 * Checks, prints and saves a list of colours that is kept as a single float array, and `Read` goes
 * through the checking constructor.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/0D/HVColorList.h>

using namespace HVDetail;

HVColorList::HVColorList(const HVFloatArray &colors)
{
    // Emptiness is tested first, so a list that was saved empty reads back without a report.
    if (colors.IsEmpty() || HasRows(colors, 3) || HasRows(colors, 4))
        this->colors = colors;
    else
        HVErrorMessage("HVColorList(array)", "Array can only have 3 or 4 rows");
}

void HVColorList::pinfo() const
{
    PrintLine(colors.IsEmpty() ? "No colors" : Counted(colors.n(), "color"));
}

void Read(const HVDataStorage &storage, const std::string &name, HVColorList &list)
{
    list = HVColorList(storage.ReadFloatArray(name));
}

void Write(HVDataStorage &storage, const std::string &name, const HVColorList &list)
{
    WriteGuarded([&] { Write(storage, name, list.RGB()); });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVColorList &list)
{
    WriteTagged(storage, name, list, "List of Colors");
}
