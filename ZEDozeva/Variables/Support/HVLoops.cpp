/*
 * Walks a loop array from header to header and stops at the first length that does not fit.
 */
#include <ZEDozeva/Variables/Support/HVLoops.h>

#include <cmath>

namespace HVDetail {

bool CheckLoops(const HVDoubleArray &array, int shortest, const char *location, bool namesColumn)
{
    for (int header = 0; header < array.n();) {
        const double length = array(array.m() - 1, header);
        // NaN fails here too, as it differs from itself.
        if (length != std::floor(length) || length < shortest) {
            const std::string where = namesColumn ? " in column " + std::to_string(header) : "";
            return Fail(location, "Invalid loop length" + where + ".");
        }
        // Tested before the cast, which also stops infinity. With 5 columns and the header at 0,
        // length 4 fits and 5 does not.
        if (length >= array.n() - header)
            return Fail(location, "A loop length is too long.");
        header += static_cast<int>(length) + 1;
    }
    return true;
}

} // namespace HVDetail
