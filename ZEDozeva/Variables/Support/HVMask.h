#pragma once

#include <ZEDozeva/DataFile/HVDataStorage.h>

#include <optional>

/// What a mask has worked out from its intervals so far.
struct HVMaskOptionalData {
    std::optional<int> pointCount;
    std::optional<int> distanceToEdge;
    std::optional<HVIntArray> offsets;
    std::optional<HVCharArray> maskArray;
};

/// A set of points of an m x n x o grid, kept as intervals of the offsets i + j·m + k·m·n.
///
/// A mask never changes. What it derives from the intervals is computed on first use, without a
/// lock, and shared with its copies: they all belong to one thread at a time. A constructor that
/// reports its arguments leaves the mask empty.
class HVMask {
public:
    HVMask() = default;
    /// `intervals` is 2 x N, with the first and the last offset of an interval in each column. They
    /// ascend and do not overlap; those that touch stay separate.
    HVMask(const HVIntArray &intervals, int m, int n, int o);
    /// The entries that are not 0. No interval runs from one column into the next.
    HVMask(const HVCharArray &maskArray);
    /// A grid of which no point is selected.
    HVMask(int m, int n, int o);

    int m() const { return mSize; }
    int n() const { return nSize; }
    int o() const { return oSize; }
    /// Whether there is no grid. A mask that selects no point of its grid is not empty.
    bool IsEmpty() const { return mSize == 0; }

    const HVIntArray &Intervals() const { return intervals; }
    int NumberOfPoints() const;
    /// The offset of every point, ascending, as a column.
    const HVIntArray &Offsets() const;
    /// m x n x o, with 1 at the points and 0 elsewhere.
    const HVCharArray &MaskArray() const;

    /// Whether a point lies in the outer `width` layers of the grid. The third dimension has edges
    /// only if o > 1.
    bool ContainsPointOnEdge(int width) const;

    void pinfo() const;
    /// Draws a two-dimensional mask, with j upwards.
    void pstars() const;

private:
    /// Calls `visit(first, last)` for each interval.
    template <class Visit>
    friend void ForEachInterval(const HVMask &mask, Visit visit)
    {
        for (const int *interval = mask.checked.begin(); interval != mask.checked.end();
             interval += 2)
            visit(interval[0], interval[1]);
    }

    HVIntArray intervals;
    /// The same numbers where the owner of `intervals` cannot overwrite them.
    HVIntArray checked;
    int mSize = 0;
    int nSize = 0;
    int oSize = 0;
    HVMutablePointer<HVMaskOptionalData> cache{std::make_shared<HVMaskOptionalData>()};
};

/// Only the intervals are compared, not the sizes.
bool operator==(const HVMask &a, const HVMask &b);

/// The mask without the points in the outer `width` layers. A grid with m = 1 or n = 1 keeps all.
HVMask RemoveEdgeFromMask(const HVMask &mask, int width);

/// The points of `a` that are not in `b`. Both have the same sizes.
HVMask operator-(const HVMask &a, const HVMask &b);

/// The empty mask saves no sizes, and the storage reports that when it is read back.
void Read(const HVDataStorage &storage, const std::string &name, HVMask &mask);
void Write(HVDataStorage &storage, const std::string &name, const HVMask &mask);
