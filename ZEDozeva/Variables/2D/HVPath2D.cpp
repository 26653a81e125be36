/*
 * Builds paths and converts between their representations. The data are one array in either of two
 * forms: loops, each a header column followed by its points in columns of 2, or segments, each a
 * column of 4 with both ends. A closed loop repeats its first point at the end, and the functions
 * that number points give this repeat the number of the first. The numbers from `PointOffsets` and
 * `SegmentsAsOffsets` are thus columns of the array that `Points` returns, provided that all three
 * advance by `UniquePoints` from loop to loop.
 */
#include <ZEDozeva/Variables/2D/HVPath2D.h>
#include <ZEDozeva/Variables/Support/HVPathArray.h>
#include <ZEDozeva/Variables/Support/HVPathOperations.h>

#include <numbers>

using namespace HVDetail;

namespace {

bool IsPointNumber(int number, const HVDoubleArray &points)
{
    return number >= 0 && number < points.n();
}

bool IsChainList(const HVIntArray &chains, const HVDoubleArray &points)
{
    // Each chain is its length followed by that many point numbers, and the next chain starts
    // right after it.
    for (const int *at = chains.begin(); at != chains.end();) {
        const int length = *at++;
        // Tested before any number is read, so the inner loop stays inside the array: in 3, 0, 1
        // the length is 3 but only 2 entries remain. Zero and negative lengths fail as well.
        if (length < 2 || length > chains.end() - at)
            return false;
        for (const int *const end = at + length; at != end; ++at)
            if (!IsPointNumber(*at, points))
                return false;
    }
    return true;
}

/// The number of point i of a loop whose first point has the number `first`.
int PointNumber(const Loop<2> &loop, int first, int i)
{
    // In a closed square of 5 points with `first` 0, point 4 gets the number 0 again; in an open
    // loop it would get 4.
    return i == loop.length - 1 && loop.IsClosed() ? first : first + i;
}

} // namespace

HVPath2D::HVPath2D(const HVDoubleArray &data, const HVRegion2D &croppingBox)
{
    // A cropping box is kept only with data that were accepted.
    if (SetStorage(data))
        this->croppingBox = croppingBox;
}

HVPath2D::HVPath2D(const HVIntArray &offsets, const HVDoubleArray &points)
{
    const char *location = "HVPath(connections,points)";
    if (offsets.IsEmpty())
        return;
    // The shapes come first, because `IsChainList` reads the offsets as one run and takes the
    // columns of `points` as the points.
    if (!HasShape(offsets, offsets.m()) || !HasRows(points, 2))
        HVErrorMessage(location, "Invalid input arrays");
    else if (!IsChainList(offsets, points))
        HVErrorMessage(location, "Invalid input format");
    else
        data = PathArray<2>::LoopsOfChains(offsets, points);
}

bool HVPath2D::SetStorage(const HVDoubleArray &array)
{
    // Empty data count as not stored, so the constructor ignores a cropping box that comes with
    // them.
    if (array.IsEmpty() || !PathArray<2>::Check(array))
        return false;
    data = array;
    return true;
}

int HVPath2D::NumberOfLoops() const
{
    return LoopsOf<2>(*this, "HVPath2D::NumberOfLoops").Count();
}

int HVPath2D::NumberOfPoints() const
{
    return LoopsOf<2>(*this, "HVPath2D::NumberOfPoints").UniquePoints();
}

bool HVPath2D::IsClosed() const
{
    if (StoredAsSegments())
        return Fail("HVPath2D::IsClosed", "Stored as segments, convert to loop form");
    // One open loop is enough for false; if there are no loops, the answer is true.
    for (const auto loop : Loops<2>(data))
        if (!loop.IsClosed())
            return false;
    return true;
}

void HVPath2D::pinfo() const
{
    const HVRegion2D &box = croppingBox;
    if (!box.isSet)
        return PrintLine(PathArray<2>::Summary(data));
    PrintLine(PathArray<2>::Summary(data), ", crop = [", box.xmin, ", ", box.xmax, "] x [",
              box.ymin, ", ", box.ymax, "]");
}

void HVPath2D::pall() const
{
    PathArray<2>::Print(data);
}

bool operator==(const HVPath2D &a, const HVPath2D &b)
{
    // Only the arrays are compared. The cropping box does not count, and the same curve stored as
    // loops and as segments is not equal.
    return a.Data() == b.Data();
}

HVMutableDoubleArray Points(const HVPath2D &path)
{
    const Loops<2> loops = LoopsOf<2>(path, "HVPath2D::Points");
    HVMutableDoubleArray points(2, loops.UniquePoints());
    if (points.IsEmpty())
        return points;
    double *to = points.Pointer();
    // Copying stops after the unique points, so a closed square of 5 points fills 4 columns.
    for (const auto loop : loops)
        to = std::copy(loop.points, loop.Point(loop.UniquePoints()), to);
    return points;
}

HVMutableIntArray PointOffsets(const HVPath2D &path)
{
    const Loops<2> loops = LoopsOf<2>(path, "HVPath2D::Points");
    // One entry for the length of each loop and one for each of its points, the repeated one
    // included. A closed square needs 1 + 5 and gives 5, 0, 1, 2, 3, 0.
    HVMutableIntArray offsets(loops.Count() + loops.PointColumns());
    if (offsets.IsEmpty())
        return offsets;
    int *to = offsets.Pointer();
    int first = 0;
    for (const auto loop : loops) {
        *to++ = loop.length;
        for (int i = 0; i < loop.length; ++i)
            *to++ = PointNumber(loop, first, i);
        // Advancing by `loop.length` would count the repeated point: after a closed square the
        // next loop starts at 4, not 5.
        first += loop.UniquePoints();
    }
    return offsets;
}

HVMutableIntArray SegmentsAsOffsets(const HVPath2D &path)
{
    const Loops<2> loops = LoopsOf<2>(path, "HVPath2D::SegmentsAsOffsets");
    HVMutableIntArray segments(2, loops.Segments());
    if (segments.IsEmpty())
        return segments;
    int *to = segments.Pointer();
    int first = 0;
    for (const auto loop : loops) {
        // A loop of 5 points has 4 segments. For the closed square they are 0-1, 1-2, 2-3 and 3-0.
        for (int i = 1; i < loop.length; ++i) {
            *to++ = first + i - 1;
            *to++ = PointNumber(loop, first, i);
        }
        first += loop.UniquePoints();
    }
    return segments;
}

HVPath2D SegmentsAsOffsetsAndPoints(const HVIntArray &offsets, const HVDoubleArray &points)
{
    const char *location = "SegmentsAsOffsetsAndPoints(offsets,points)";
    if (offsets.IsEmpty())
        return {};
    // Both shapes are tested before returning, so that one call can report both errors.
    const bool offsetsFit = HasRows(offsets, 2);
    const bool pointsFit = HasRows(points, 2);
    if (!offsetsFit)
        HVErrorMessage(location, "Invalid size for offset array.");
    if (!pointsFit)
        HVErrorMessage(location, "Invalid size for point array.");
    if (!offsetsFit || !pointsFit)
        return {};

    HVMutableDoubleArray segments(4, offsets.n());
    const int *ends = offsets.Pointer();
    for (double *to = segments.begin(); to != segments.end(); to += 4, ends += 2) {
        // A pair with a number out of range becomes a column of zeros, without a report, so that
        // column k still belongs to pair k.
        if (IsPointNumber(ends[0], points) && IsPointNumber(ends[1], points)) {
            std::copy_n(points.Pointer() + 2 * ends[0], 2, to);
            std::copy_n(points.Pointer() + 2 * ends[1], 2, to + 2);
        } else {
            std::fill_n(to, 4, 0.0);
        }
    }
    return HVPath2D(segments);
}

HVPath2D Circle(const HVPoint2D &center, double radius, int n)
{
    if (n <= 1)
        return {};
    // The columns are a header, n points and the repeated first point: 6 for n = 4. The sum is
    // made in 64 bits, as n + 2 could overflow an int.
    HVMutableDoubleArray data(2, std::int64_t{n} + 2);
    if (data.IsEmpty())
        return {};

    const double step = 2 * std::numbers::pi / n;
    double *const first = WriteHeader<2>(data.Pointer(), n + 1);
    double *to = first;
    for (int i = 0; i < n; ++i) {
        *to++ = center.x + radius * std::cos(i * step);
        *to++ = center.y + radius * std::sin(i * step);
    }
    // The last point is copied and not computed, because the sine of a rounded 2π is not exactly 0
    // and the ends would differ slightly.
    std::copy_n(first, 2, to);
    return HVPath2D(data);
}

HVPath2D CreatePath(const HVRegion2D &region)
{
    // The corners run counterclockwise from (xmin, ymin). The chain below has 5 numbers for 4
    // corners, and ending on 0 again is what closes the rectangle.
    const HVDoubleArray corners = Column({region.xmin, region.ymin, region.xmax, region.ymin,
                                          region.xmax, region.ymax, region.xmin, region.ymax});
    return {Column({5, 0, 1, 2, 3, 0}), Reshape(corners, 2, 4)};
}

HVPath2D SegmentForm(const HVPath2D &path)
{
    if (path.StoredAsSegments())
        return path;
    return {PathArray<2>::SegmentsOfLoops(path.Data()), path.CroppingBox()};
}

HVPath2D LoopForm(const HVPath2D &path)
{
    return path.StoredAsLoops() ? path : HVPath2D(PathArray<2>::LoopsOfSegments(path.Data()));
}

HVPath2D ExtractLoop(const HVPath2D &path, int k)
{
    return ExtractLoopOf<2>(path, k, "ExtractLoop(HVPath2D,int)");
}

HVPath2D operator+(const HVPath2D &a, const HVPath2D &b)
{
    return JoinPaths(a, b, "Path+Path");
}

HVPath2D Combine(const HVList<HVPath2D> &paths)
{
    return CombinePaths(paths, "Combine(List of HVPath2D)");
}

double Length(const HVPath2D &path)
{
    return PathArray<2>::Length(path.Data());
}

HVRegion2D BoundingBox(const HVPath2D &path)
{
    return PathArray<2>::BoundsOf(path.Data()).As<HVRegion2D>();
}

void Read(const HVDataStorage &storage, const std::string &name, HVPath2D &path)
{
    path = ReadPath<HVPath2D, HVRegion2D>(storage, name);
}

void Write(HVDataStorage &storage, const std::string &name, const HVPath2D &path)
{
    WriteGuarded([&] {
        // This box is the extent of the points; the cropping box is not written.
        Write(storage, name + "_bbox2D", BoundingBox(path));
        Write(storage, name, path.Data());
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVPath2D &path)
{
    WriteTagged(storage, name, path, "2D Path");
}
