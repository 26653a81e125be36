/*
 * Measures, converts and prints paths that are stored in one of two forms, told apart by the
 * number of rows: loops, each a header column followed by its points, or one segment in each
 * column. Lengths and the copying of segments go through ForEachSegment, which hides the
 * difference. The way from segments to loops is longer: equal end points are merged into numbers,
 * the numbers are connected into chains, and the chains are written out as points.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/Support/HVLoops.h>
#include <ZEDozeva/Variables/Support/HVMergedPoints.h>
#include <ZEDozeva/Variables/Support/HVPathArray.h>
#include <ZEDozeva/Variables/Support/HVSegmentChains.h>

namespace HVDetail {

namespace {

/// In both forms the end of a segment directly follows its start, so one pointer gives both.
template <int dimension, class Visit>
void ForEachSegment(const HVDoubleArray &array, Visit visit)
{
    if (array.m() == dimension) {
        // The last point of a loop starts no segment, so a loop of 4 points gives 3 visits, and no
        // segment joins one loop to the next.
        for (const auto loop : Loops<dimension>(array))
            for (const double *start = loop.points; start != loop.Last(); start += dimension)
                visit(start);
    } else {
        for (const double *start = array.begin(); start != array.end(); start += 2 * dimension)
            visit(start);
    }
}

} // namespace

template <int dimension>
bool PathArray<dimension>::Check(const HVDoubleArray &array)
{
    const char *location = "HVPath(Array)";
    if (HasRows(array, 2 * dimension))
        return true;
    if (HasRows(array, dimension))
        return CheckLoops(array, 2, location, dimension == 2);
    return Fail(location, "Invalid size of path array.");
}

template <int dimension>
double PathArray<dimension>::Length(const HVDoubleArray &array)
{
    double length = 0;
    ForEachSegment<dimension>(array, [&](const double *start) {
        length += std::sqrt(SquaredDistance<dimension>(start, start + dimension));
    });
    return length;
}

template <int dimension>
Bounds<double, dimension> PathArray<dimension>::BoundsOf(const HVDoubleArray &array)
{
    Bounds<double, dimension> bounds;
    const auto add = [&](const double *first, const double *end) {
        for (const double *point = first; point != end; point += dimension)
            bounds.Add(point);
    };
    if (array.m() == dimension) {
        // Only the points are added. A header column holds no point, and its entries would distort
        // the bounds.
        for (const auto loop : Loops<dimension>(array))
            add(loop.points, loop.Point(loop.length));
    } else {
        // A segment column is two points in a row, so steps of `dimension` reach both ends.
        add(array.begin(), array.end());
    }
    return bounds;
}

template <int dimension>
Bounds<double, 1> PathArray<dimension>::BoundsOfValues(const HVDoubleArray &loops,
                                                       const HVDoubleArray &values)
{
    Bounds<double, 1> bounds;
    for (const auto loop : Loops<dimension>(loops))
        for (const double &value : loop.ValuesIn(values))
            bounds.Add(&value);
    return bounds;
}

template <int dimension>
HVDoubleArray PathArray<dimension>::SegmentsOfLoops(const HVDoubleArray &loops)
{
    // The copying below does not check for the end of the array, so Segments() has to match the
    // number of visits: loops of 4 and 3 points need 3 + 2 = 5 columns.
    HVMutableDoubleArray segments(2 * dimension, Loops<dimension>(loops).Segments());
    if (segments.IsEmpty())
        return {};
    double *to = segments.Pointer();
    ForEachSegment<dimension>(
        loops, [&](const double *start) { to = std::copy_n(start, 2 * dimension, to); });
    return segments;
}

template <int dimension>
HVDoubleArray PathArray<dimension>::LoopsOfSegments(const HVDoubleArray &segments)
{
    // Both ends of a segment without length would merge into the same number and link a point to
    // itself, so these are dropped first.
    const auto hasLength = [](const double *start) {
        return !SamePoint<dimension>(start, start + dimension);
    };
    const auto merged = MergeEqualPoints<dimension>(ColumnsWhere(segments, hasLength));
    return LoopsOfChains(ConnectSegmentIndices(merged.numbers), merged.points);
}

template <int dimension>
HVDoubleArray PathArray<dimension>::LoopsOfChains(const HVIntArray &chains,
                                                  const HVDoubleArray &points)
{
    // A chain is its length followed by that many column numbers. The length takes the place of
    // the header, so there is one column for each entry: the chain 3 0 1 2 becomes a header and
    // three points, 4 columns. If the array is empty, the loop below does not run.
    HVMutableDoubleArray loops(dimension, chains.Length());
    const int *from = chains.Pointer();
    const double *coordinates = points.Pointer();
    for (double *to = loops.begin(); to != loops.end();) {
        const int length = *from++;
        to = WriteHeader<dimension>(to, length);
        for (int i = 0; i < length; ++i)
            to = std::copy_n(coordinates + dimension * *from++, dimension, to);
    }
    return loops;
}

template <int dimension>
std::string PathArray<dimension>::Summary(const HVDoubleArray &array)
{
    if (array.IsEmpty())
        return "Empty Path";
    if (array.m() != dimension)
        return array.n() == 1 ? "one segment" : std::to_string(array.n()) + " segments";
    const Loops<dimension> loops(array);
    return std::to_string(loops.UniquePoints()) + " points, " + Counted(loops.Count(), "loop");
}

template <int dimension>
void PathArray<dimension>::Print(const HVDoubleArray &array)
{
    if (array.IsEmpty())
        return PrintLine("Empty");
    if (array.m() != dimension)
        return array.pall();
    Loops<dimension>(array).Print([](const auto &loop) { loop.CopyOfPoints().pall(); });
}

// The member definitions are visible only here, so each dimension in use needs its own
// instantiation.
template struct PathArray<2>;
template struct PathArray<3>;

} // namespace HVDetail
