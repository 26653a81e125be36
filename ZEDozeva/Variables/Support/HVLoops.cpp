#include <ZEDozeva/Support/HVUtilities.h>
#include <ZEDozeva/Variables/Support/HVLoops.h>

bool HVDetail::CheckLoops(const HVDoubleArray &array, int shortest, const char *location,
                          bool namesColumn)
{
    for (int header = 0; header < array.n();) {
        const double length = array(array.m() - 1, header);
        if (length != std::floor(length) || length < shortest) {
            const std::string where = namesColumn ? " in column " + HVInt2String(header) : "";
            HVErrorMessage(location, "Invalid loop length" + where + ".");
            return false;
        }
        if (length >= array.n() - header) {
            HVErrorMessage(location, "A loop length is too long.");
            return false;
        }
        header += static_cast<int>(length) + 1;
    }
    return true;
}
