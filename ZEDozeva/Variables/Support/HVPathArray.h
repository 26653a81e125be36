#pragma once

#include <ZEDozeva/Arrays/HVDoubleArray.h>
#include <ZEDozeva/Variables/Support/HVBounds.h>

#include <string>

namespace HVDetail {

/// What 2D and 3D paths do alike with their array. That is a loop array (see HVLoops.h), or has
/// twice as many rows and one segment in each column. Conversions give the empty array if the
/// result is too large to hold.
template <int dimension>
struct PathArray {
    /// Reports what is wrong with an array that is not empty.
    static bool Check(const HVDoubleArray &array);

    static double Length(const HVDoubleArray &array);
    static Bounds<double, dimension> BoundsOf(const HVDoubleArray &array);
    /// `values` has an entry for each column of `loops`; those of the headers are left out.
    static Bounds<double, 1> BoundsOfValues(const HVDoubleArray &loops,
                                            const HVDoubleArray &values);

    static HVDoubleArray SegmentsOfLoops(const HVDoubleArray &loops);
    static HVDoubleArray LoopsOfSegments(const HVDoubleArray &segments);
    /// `chains` is a valid result of `ConnectSegmentIndices` that refers to columns of `points`.
    static HVDoubleArray LoopsOfChains(const HVIntArray &chains, const HVDoubleArray &points);

    /// "Empty Path", "4 segments", "7 points, 2 loops" and so on.
    static std::string Summary(const HVDoubleArray &array);
    static void Print(const HVDoubleArray &array);
};

} // namespace HVDetail
