#pragma once

#include <ZEDozeva/DataFile/HVEntryFile.h>

#include <map>

/// \file
/// The bytes of a MATLAB level 4 file: matrices back to back, each a header, a name and the data.

namespace HVDetail {

/// Type codes without their thousands digit, which names the byte order. Char arrays are text.
inline constexpr PerElementType<int> kMatlabCodes{0, 10, 20, 30, 40, 51, 50};

/// The header of a matrix, with the fields in the order of the file.
struct FMatrix {
    int type = 0;
    int mrows = 0;
    int ncols = 0;
    int imagf = 0;  ///< not 0 if an imaginary part follows the real one
    int namlen = 0; ///< the zero byte included
};

struct HVMatlabDataEntry {
    /// Its `type` is without the thousands digit.
    FMatrix header;
    /// Where the data start and, by the header's claim, end.
    std::int64_t location = 0;
    std::int64_t end = 0;
};

struct MatlabContents {
    std::map<std::string, HVMatlabDataEntry> entries;
    /// The file's byte order is not this machine's.
    bool swapBytes = false;
    bool endsInWholeEntry = true;
};

/// Stops, with a report, at a header that it cannot take, and quietly at an entry that the file
/// does not hold in full, header, name and data; neither of them is listed, nor anything after it.
MatlabContents ScanMatlabFile(FileWindow file);

/// The header and the name as the file holds them.
std::string MatrixHead(const FMatrix &header, const std::string &name, bool swap);

} // namespace HVDetail
