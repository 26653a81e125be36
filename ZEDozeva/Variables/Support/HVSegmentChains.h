#pragma once

#include <ZEDozeva/Arrays/HVIntArray.h>

struct HVPairSortedByFirst {
    bool operator<(const HVPairSortedByFirst &other) const { return first < other.first; }

    int first;
    int second;
};

/// Links directed segments into chains, in O(K log K) time. `segments` is 2 x K and holds the
/// numbers of each segment's start and end; any other shape gives the empty array without a report.
///
/// The result is a column that lists every chain as its count of points followed by their numbers.
/// Each segment is used once and none is reversed. A closed chain has the same number at both ends.
HVIntArray ConnectSegmentIndices(const HVIntArray &segments);
