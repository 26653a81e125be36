/*
 * Holds curves in a single array, as loops behind header columns or as segments, and measures,
 * converts, joins and maps them. SetStorage is where a path takes its array, so the data is either
 * empty or has passed the check. Code that needs loops walks them with Loops<3>, which gives the
 * header column, the length and the points of each; much of the rest is left to PathArray<3>.
 * Changes are made on a new array, since paths can share theirs.
 */
#include <ZEDozeva/Variables/3D/HVPath3D.h>
#include <ZEDozeva/Variables/Support/HVPathArray.h>
#include <ZEDozeva/Variables/Support/HVPathOperations.h>

#include <cmath>

using namespace HVDetail;

namespace {

/// The point whose x is the given entry of the path's array.
HVPoint3D PointAt(const HVPath3D &path, int entry, const char *location)
{
    if (path.IsEmpty()) {
        HVErrorMessage(location, "Path is empty");
        return {NAN, NAN, NAN};
    }
    const HVDoubleArray &data = path.Data();
    // Entries run down the columns, so the three coordinates of a point lie next to each other in
    // both forms.
    return {data(entry), data(entry + 1), data(entry + 2)};
}

bool ChangesNothing(const HVShiftScale3D &map)
{
    const HVPoint3D &shift = map.Shift();
    return map.ScaleX() == 1 && map.ScaleY() == 1 && map.ScaleZ() == 1 && shift.x == 0 &&
           shift.y == 0 && shift.z == 0;
}

} // namespace

HVPath3D::HVPath3D(const HVDoubleArray &data, const HVRegion3D &croppingBox)
{
    // The box is set last because SetStorage clears it.
    if (SetStorage(data))
        this->croppingBox = croppingBox;
}

bool HVPath3D::SetStorage(const HVDoubleArray &array)
{
    const bool isAccepted = array.NotEmpty() && PathArray<3>::Check(array);
    data = isAccepted ? array : HVDoubleArray();
    croppingBox = {};
    return isAccepted;
}

int HVPath3D::NumberOfLoops() const
{
    return LoopsOf<3>(*this, "HVPath3D::NumberOfLoops").Count();
}

int HVPath3D::NumberOfPoints() const
{
    return LoopsOf<3>(*this, "HVPath3D::NumberOfPoints").UniquePoints();
}

void HVPath3D::pinfo() const
{
    PrintLine(PathArray<3>::Summary(data), IsEmpty() || StoredAsSegments() ? "" : ".");
}

void HVPath3D::pall() const
{
    PathArray<3>::Print(data);
}

bool operator==(const HVPath3D &a, const HVPath3D &b)
{
    return a.Data() == b.Data();
}

HVPoint3D FirstPoint(const HVPath3D &path)
{
    // In loop form entries 0 to 2 are the first header, so the first point begins at 3. In segment
    // form the first column opens with a start point.
    return PointAt(path, path.StoredAsLoops() ? 3 : 0, "FirstPoint(HVPath3D)");
}

HVPoint3D LastPoint(const HVPath3D &path)
{
    // Both forms end with a point: the last of a loop or the end of a segment. For the empty path
    // the index is -3, but PointAt returns before using it.
    return PointAt(path, path.Data().Length() - 3, "LastPoint(HVPath3D)");
}

double Length(const HVPath3D &path)
{
    return PathArray<3>::Length(path.Data());
}

HVRegion3D BoundingBox(const HVPath3D &path)
{
    return PathArray<3>::BoundsOf(path.Data()).As<HVRegion3D>();
}

HVPath3D ExtractLoop(const HVPath3D &path, int k)
{
    return ExtractLoopOf<3>(path, k, "ExtractLoop(HVPath3D,int)");
}

HVPath3D SegmentForm(const HVPath3D &path)
{
    return path.StoredAsSegments() ? path : HVPath3D(PathArray<3>::SegmentsOfLoops(path.Data()));
}

HVPath3D LoopForm(const HVPath3D &path)
{
    return path.StoredAsLoops() ? path : HVPath3D(PathArray<3>::LoopsOfSegments(path.Data()));
}

HVPath3D CombineLoops(const HVPath3D &path, double eps)
{
    if (path.StoredAsSegments()) {
        HVErrorMessage("CombineLoops(HVPath3D,eps)", "Path needs to be stored as loops");
        return {};
    }
    const Loops<3> loops(path.Data());
    if (loops.Count() <= 1)
        return path;
    // Room for one header and all points, which is the most that can be needed. Loops of 4 and 3
    // points get 8 columns; if their joint merges, 6 points remain and 7 columns are used.
    HVMutableDoubleArray joined(3, 1 + loops.PointColumns());
    if (joined.IsEmpty())
        return {};

    // The header column is left open until the number of points kept is known.
    double *const first = joined.Pointer() + 3;
    double *to = first;
    for (const auto loop : loops) {
        // For the first loop `to - 3` would be the header, hence the first test. Squaring loses
        // the sign, so eps > 0 is tested separately; otherwise -1 would act like 1. The comparison
        // is strict, so an eps of 0 keeps both points even where they coincide.
        const bool continues =
            to != first && eps > 0 && eps * eps > SquaredDistance<3>(to - 3, loop.points);
        to = std::copy(loop.Point(continues ? 1 : 0), loop.Point(loop.length), to);
    }
    WriteHeader<3>(joined.Pointer(), static_cast<int>(to - first) / 3);
    // A merged joint leaves unused columns at the end, which must go because a loop header would
    // be expected there.
    return HVPath3D(to == joined.end() ? joined : TruncateSize(joined, to - joined.begin()));
}

HVPath3D operator+(const HVPath3D &a, const HVPath3D &b)
{
    return JoinPaths(a, b, "Path3D+Path3D");
}

HVPath3D Combine(const HVList<HVPath3D> &paths)
{
    return CombinePaths(paths, "Combine(List of HVPath3D)");
}

HVPath3D operator*(const HVShiftScale3D &map, const HVPath3D &path)
{
    if (path.StoredAsSegments()) {
        HVErrorMessage("HVShiftScale3D*HVPath3D", "Not implemented yet for a segmented path");
        return {};
    }
    if (ChangesNothing(map))
        return path;

    // The copy protects other paths that share the array.
    HVMutableDoubleArray moved = path.Data().Copy();
    const HVPoint3D shift = map.Shift();
    for (const auto loop : Loops<3>(moved)) {
        // Starts one column after the header, whose third entry is the loop length; scaling z by 2
        // there would turn a length of 5 into 10. A header in column 6 puts the first point at
        // entry 21.
        double *point = moved.Pointer() + 3 * (loop.header + 1);
        for (int i = 0; i < loop.length; ++i, point += 3) {
            // Scale first, then shift: 3 with a scale of 2 and a shift of 1 becomes 7.
            point[0] = shift.x + map.ScaleX() * point[0];
            point[1] = shift.y + map.ScaleY() * point[1];
            point[2] = shift.z + map.ScaleZ() * point[2];
        }
    }
    return HVPath3D(moved);
}

void Read(const HVDataStorage &storage, const std::string &name, HVPath3D &path)
{
    path = ReadPath<HVPath3D, HVRegion3D>(storage, name);
}

void Write(HVDataStorage &storage, const std::string &name, const HVPath3D &path)
{
    WriteGuarded([&] {
        Write(storage, name + "_bbox3D", BoundingBox(path));
        Write(storage, name, path.Data());
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVPath3D &path)
{
    WriteTagged(storage, name, path, "3D Path");
}
