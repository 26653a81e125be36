/*
 * Builds a set of grid points from checked intervals or from a char array, and answers questions
 * about it by walking the intervals in order. The count, the offsets, the full array and the
 * distance to the edge are worked out on first request and kept in the cache that copies share.
 * Removing points goes the other way: the full array is copied, entries are set to 0, and a new
 * mask is built from the rest.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/Support/HVMask.h>

using namespace HVDetail;

namespace {

constexpr const char *kTooLarge = "The grid has too many points.";

bool IsTooLarge(int m, int n, int o)
{
    // The product is taken in double because it can overflow int: 50000 x 50000 x 1 gives 2.5e9,
    // above INT_MAX. In a grid that passes, offsets and point counts fit an int.
    return static_cast<double>(m) * n * o > INT_MAX;
}

/// Sets the entries at the points of the mask, unless there was no memory for the array.
void Fill(HVMutableCharArray &array, const HVMask &mask, char value)
{
    if (array.IsEmpty())
        return;
    ForEachInterval(mask, [&](int first, int last) {
        std::fill(array.begin() + first, array.begin() + last + 1, value);
    });
}

/// What is wrong with the intervals of an m x n x o grid, or null.
const char *FaultOf(const HVIntArray &intervals, int m, int n, int o)
{
    if (IsTooLarge(m, n, o))
        return kTooLarge;
    if (intervals.IsEmpty())
        return nullptr;
    if (!HasRows(intervals, 2))
        return "interval array has incorrect size";

    const int *bounds = intervals.Pointer();
    const int length = intervals.Length();
    for (int at = 0; at < length; at += 2)
        if (bounds[at] > bounds[at + 1])
            return "One of the intervals is incorrect.";
    // Both bounds are inclusive, so {0,3},{3,5} share offset 3 and are refused, while {0,3},{4,5}
    // pass.
    for (int at = 2; at < length; at += 2)
        if (bounds[at - 1] >= bounds[at])
            return "Intervals need to be in increasing order.";
    // The numbers ascend by now, so the outermost two decide. On a 4 x 3 x 1 grid the last may be
    // at most 11.
    if (bounds[0] < 0 || bounds[length - 1] >= std::int64_t{m} * n * o)
        return "Out of bounds.";
    return nullptr;
}

/// Calls `visit(first, last)` for each run of entries that are not 0, column by column.
template <class Visit>
void ForEachRun(const HVCharArray &maskArray, Visit visit)
{
    const char *entries = maskArray.Pointer();
    const int m = maskArray.m(), length = maskArray.Length();
    for (int at = 0; at < length;) {
        // A run is cut at columnEnd even if the next column goes on with it. With m = 4, the
        // columns 0 1 1 1 and 1 0 0 0 give the runs (1,3) and (4,4).
        for (const int columnEnd = at + m; at < columnEnd; ++at) {
            if (entries[at] == 0)
                continue;
            const int first = at;
            while (at + 1 < columnEnd && entries[at + 1] != 0)
                ++at;
            visit(first, at);
        }
    }
}

/// The runs are counted first, since their intervals may take eight times the memory of the array.
HVIntArray IntervalsOf(const HVCharArray &maskArray)
{
    int count = 0;
    ForEachRun(maskArray, [&](int, int) { ++count; });
    HVMutableIntArray intervals(2, count);
    if (int *to = intervals.Pointer()) {
        ForEachRun(maskArray, [&](int first, int last) {
            *to++ = first;
            *to++ = last;
        });
    }
    return intervals;
}

/// The number of layers between the points and the nearer end of one axis, which has `size`
/// positions that lie `stride` offsets apart.
int DistanceToEnds(const HVMask &mask, std::int64_t stride, int size)
{
    std::int64_t distance = size;
    ForEachInterval(mask, [&](int first, int last) {
        // Dividing by stride and then size numbers the line along this axis. An interval that
        // reaches into another line covers the end of one and the start of the next, so the
        // distance is 0. Otherwise first is nearest the low end and last nearest the high end:
        // with stride 1 and size 5, offsets 6 to 8 give 1 for both.
        const bool wrapsAround = first / stride / size != last / stride / size;
        const std::int64_t below = first / stride % size;
        const std::int64_t above = size - 1 - last / stride % size;
        distance = wrapsAround ? 0 : std::min({distance, below, above});
    });
    return static_cast<int>(distance);
}

} // namespace

HVMask::HVMask(const HVIntArray &intervals, int m, int n, int o)
{
    // Signs are tested before the size, since two negative sizes multiply to a positive product
    // that FaultOf could accept.
    if (m < 0 || n < 0 || o < 0) {
        HVErrorMessage("HVMask::CreateFromIntervals(intervals,...)",
                       "One of the indices is negative");
    } else if (const char *fault = FaultOf(intervals, m, n, o)) {
        HVErrorMessage("HVMask(intervals,...)", fault);
    } else {
        this->intervals = intervals;
        checked = intervals.Copy();
        mSize = m;
        nSize = n;
        oSize = o;
    }
}

HVMask::HVMask(const HVCharArray &maskArray)
    : intervals(IntervalsOf(maskArray)), checked(intervals), mSize(maskArray.m()),
      nSize(maskArray.n()), oSize(maskArray.o())
{
    const auto isZeroOrOne = [](char entry) { return entry == 0 || entry == 1; };
    // MaskArray promises 1 at the points, so an array with another nonzero entry, say 2, is not
    // kept but rebuilt on demand.
    if (intervals.NotEmpty() && std::all_of(maskArray.begin(), maskArray.end(), isZeroOrOne))
        cache->maskArray = maskArray;
}

// A size of 0 leaves all three at 0, so 0 x 5 x 1 becomes the empty mask.
HVMask::HVMask(int m, int n, int o)
{
    const char *location = "HVMask(m,n,o)";
    if (m < 0 || n < 0 || o < 0)
        HVErrorMessage(location, "One of the indices is  negative");
    else if (IsTooLarge(m, n, o))
        HVErrorMessage(location, kTooLarge);
    else if (m > 0 && n > 0 && o > 0)
        *this = HVMask(HVIntArray(), m, n, o);
}

int HVMask::NumberOfPoints() const
{
    if (!cache->pointCount) {
        int count = 0;
        ForEachInterval(*this, [&](int first, int last) { count += last - first + 1; });
        cache->pointCount = count;
    }
    return *cache->pointCount;
}

const HVIntArray &HVMask::Offsets() const
{
    if (!cache->offsets) {
        HVMutableIntArray offsets(NumberOfPoints());
        if (int *to = offsets.Pointer()) {
            ForEachInterval(*this, [&](int first, int last) {
                for (int offset = first; offset <= last; ++offset)
                    *to++ = offset;
            });
        }
        cache->offsets = offsets;
    }
    return *cache->offsets;
}

const HVCharArray &HVMask::MaskArray() const
{
    if (!cache->maskArray) {
        HVMutableCharArray maskArray(mSize, nSize, oSize);
        maskArray = 0;
        Fill(maskArray, *this, 1);
        cache->maskArray = maskArray;
    }
    return *cache->maskArray;
}

bool HVMask::ContainsPointOnEdge(int width) const
{
    if (IsEmpty())
        return false;
    if (!cache->distanceToEdge) {
        // Taken in 64 bits because the size check does not bound m * n when o is 0.
        const std::int64_t slice = std::int64_t{mSize} * nSize;
        cache->distanceToEdge =
            std::min({DistanceToEnds(*this, 1, mSize), DistanceToEnds(*this, mSize, nSize),
                      oSize > 1 ? DistanceToEnds(*this, slice, oSize) : INT_MAX});
    }
    // The cache holds the distance, not the answer, so one walk serves every width: a distance of
    // 1 is inside width 2 but outside width 1.
    return *cache->distanceToEdge < width;
}

void HVMask::pinfo() const
{
    if (oSize == 0)
        PrintLine("Empty");
    else if (oSize == 1)
        PrintLine(mSize, " x ", nSize, " mask with ", NumberOfPoints(), " points.");
    else
        PrintLine(mSize, " x ", nSize, " x ", oSize, " mask with ", NumberOfPoints(), " points.");
}

void HVMask::pstars() const
{
    if (oSize == 0)
        return PrintLine("empty mask");
    if (oSize > 1)
        return PrintLine("3D mask, can't print");

    const HVCharArray &isPoint = MaskArray();
    if (isPoint.IsEmpty()) // m or n is 0, or there was no memory
        return;
    for (int j = nSize - 1; j >= 0; --j) {
        std::string row;
        for (int i = 0; i < mSize; ++i) {
            // A 4 x 3 mask with the single point (1,1) has the middle row "-* -" between two rows
            // of "----".
            const bool isBorder = i == 0 || i == mSize - 1 || j == 0 || j == nSize - 1;
            row += isPoint(i, j) ? '*' : isBorder ? '-' : ' ';
        }
        PrintLine(row);
    }
}

bool operator==(const HVMask &a, const HVMask &b)
{
    // The way points are split counts too: {0,7} on a 4 x 2 grid, rebuilt from its MaskArray,
    // becomes {0,3},{4,7} and no longer compares equal.
    return a.Intervals() == b.Intervals();
}

HVMask RemoveEdgeFromMask(const HVMask &mask, int width)
{
    if (!mask.ContainsPointOnEdge(width))
        return mask;
    // In such a grid every point lies in an edge layer, so the loops below would remove them all.
    if (mask.m() == 1 || mask.n() == 1)
        return HVMask(mask.MaskArray());

    const auto isOuter = [width](int i, int size) { return i < width || i >= size - width; };
    // MaskArray returns the array cached for the mask and its copies, so entries may be cleared
    // only in a copy of it.
    HVMutableCharArray kept = mask.MaskArray().Copy();
    const int m = kept.m(), n = kept.n(), o = kept.o();
    char *entry = kept.Pointer();
    // The loops follow the storage order, i fastest, so that entry stays in step with them.
    for (int k = 0; k < o; ++k)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i, ++entry)
                if (isOuter(i, m) || isOuter(j, n) || (o > 1 && isOuter(k, o)))
                    *entry = 0;
    return HVMask(kept);
}

HVMask operator-(const HVMask &a, const HVMask &b)
{
    if (!SameShape(a, b)) {
        HVErrorMessage("HVMask-HVMask", "Incompatible sizes");
        return {};
    }
    HVMutableCharArray kept = a.MaskArray().Copy();
    Fill(kept, b, 0);
    return HVMask(kept);
}

void Read(const HVDataStorage &storage, const std::string &name, HVMask &mask)
{
    // The number of saved sizes tells the form: two mean o = 1, three include o, and another count
    // gives the empty mask.
    const HVIntArray sizes = storage.ReadIntArray(name + "_dim");
    if (sizes.Length() == 2)
        mask = HVMask(storage.ReadIntArray(name), sizes(0), sizes(1), 1);
    else if (sizes.Length() == 3)
        mask = HVMask(storage.ReadIntArray(name), sizes(0), sizes(1), sizes(2));
    else
        mask = {};
}

void Write(HVDataStorage &storage, const std::string &name, const HVMask &mask)
{
    WriteGuarded([&] {
        if (mask.o() == 1)
            Write(storage, name + "_dim", Column({mask.m(), mask.n()}));
        else if (mask.o() > 1)
            Write(storage, name + "_dim", Column({mask.m(), mask.n(), mask.o()}));
        Write(storage, name, mask.Intervals());
    });
}
