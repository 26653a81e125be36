#include <ZEDozeva/Support/HVUtilities.h>
#include <ZEDozeva/Variables/Support/HVLoops.h>

bool HVDetail::CheckLoops(const HVDoubleArray &array, int shortest, const char *location,
                          bool namesColumn)
{
    for (int header = 0; header < array.n();) {
        const double length = array(array.m() - 1, header);
        if (length != std::floor(length) || length < shortest) {
            const std::string where = namesColumn ? " in column " + HVInt2String(header) : "";
            return HVDetail::Fail(location, "Invalid loop length" + where + ".");
        }
        if (length >= array.n() - header)
            return HVDetail::Fail(location, "A loop length is too long.");
        header += static_cast<int>(length) + 1;
    }
    return true;
}
