/*
 * Makes new surfaces by merging loose corners, pairing triangle sides, turning triangles over,
 * joining surfaces or generating a sphere. Apart from adding a neighbour table, which uses the
 * unchecked constructor after a test of its own, new arrays pass through the checking
 * constructors. The sphere comes from two helpers that share one numbering of the points, so a
 * change to the order in one needs the same change in the other.
 */
#include <ZEDozeva/Variables/3D/HVSurface3DAlgorithms.h>
#include <ZEDozeva/Variables/Support/HVMergedPoints.h>
#include <ZEDozeva/Variables/Support/HVSides.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace HVDetail;

namespace {

constexpr double kPi = std::numbers::pi;

bool IsFiniteTriangle(const float *corners)
{
    return std::all_of(corners, corners + 9, [](float value) { return std::isfinite(value); });
}

// The surface constructors accept normals with another number of rows, so the shape is tested
// here. `NormalsDefined` comes first because `Normals` may report when there are none.
bool HasSpatialNormals(const HVSurface3D &surface)
{
    return surface.NormalsDefined() && HasShape(surface.Normals(), 3, surface.NumberOfPoints());
}

struct Direction {
    explicit Direction(double angle)
        : cos(static_cast<float>(std::cos(angle))), sin(static_cast<float>(std::sin(angle)))
    {}

    float cos;
    float sin;
};

/// The points are numbered from the south pole up, n to each level between the poles.
HVIntArray SphereTriangles(int n)
{
    // Two fans of n triangles and n - 3 bands of 2n make 2n(n - 2): for n = 4 that is 16 triangles
    // on 10 points. The product is formed in 64 bits, so a large n does not overflow before the
    // array sees the size.
    HVMutableIntArray connections(3, 2 * std::int64_t{n} * (n - 2));
    if (connections.IsEmpty())
        return connections;

    int *to = connections.begin();
    const auto add = [&to](std::array<int, 3> corners) {
        to = std::copy_n(corners.begin(), 3, to);
    };
    // Point 0 is the south pole, so level 1 starts at 1. The remainder closes each ring: for n =
    // 4, at(1, 4) is 1 again, at(2, 1) is 6, and the north pole is 9.
    const auto at = [n](int level, int k) { return 1 + (level - 1) * n + k % n; };
    const int top = n - 2;

    // Here k + 1 stands before k, the reverse of the fan at the top, so that both fans turn the
    // same way seen from outside.
    for (int k = 0; k < n; ++k)
        add({0, at(1, k + 1), at(1, k)});
    // For n = 3 there is a single level and no band, and the two fans share its ring.
    for (int level = 1; level < top; ++level) {
        for (int k = 0; k < n; ++k) {
            add({at(level, k), at(level, k + 1), at(level + 1, k + 1)});
            add({at(level + 1, k + 1), at(level + 1, k), at(level, k)});
        }
    }
    for (int k = 0; k < n; ++k)
        add({at(top, k), at(top, k + 1), top * n + 1});
    return connections;
}

/// The points of the sphere of radius r about the origin.
HVMutableFloatArray SpherePoints(float r, int n)
{
    HVMutableFloatArray points(3, (n - 2) * n + 2);
    if (points.IsEmpty())
        return points;

    std::vector<Direction> longitudes;
    longitudes.reserve(n);
    for (int k = 0; k < n; ++k)
        longitudes.emplace_back(2 * kPi * k / n);
    const auto step = static_cast<float>(kPi / (n - 1));

    float *to = points.begin();
    const auto add = [&to](std::array<float, 3> point) { to = std::copy_n(point.begin(), 3, to); };
    add({0, 0, -r});
    for (int level = 1; level <= n - 2; ++level) {
        // For n = 4 the step is 60 degrees, which puts the two levels at -30 and +30 degrees. The
        // poles are added directly, one point each.
        const Direction latitude(static_cast<float>(level) * step - kPi / 2);
        const float ring = r * latitude.cos;
        for (const Direction &longitude : longitudes)
            add({longitude.cos * ring, longitude.sin * ring, r * latitude.sin});
    }
    add({0, 0, r});
    return points;
}

} // namespace

HVSurface3D OffsetForm(const HVSurface3D &surface)
{
    if (surface.SavedAsOffsets())
        return surface;
    // The filter has to run before the merge: NaN equals nothing, itself included, and has no
    // place in an ordering of points.
    const auto merged = MergeEqualPoints<3>(ColumnsWhere(surface.Triangles(), IsFiniteTriangle));
    return {merged.numbers, merged.points};
}

HVSurface3D AddNextTriangleInformation(const HVSurface3D &surface)
{
    if (surface.NextTrianglesDefined())
        return surface;
    return AddNextTriangleInformation(surface, PairTriangleSides(surface.Connections()));
}

HVSurface3D AddNextTriangleInformation(const HVSurface3D &surface, const HVIntArray &next)
{
    if (!CheckTriangleTable(next, surface.NumberOfTriangles(),
                            "AddNextTriangleInformation(HVSurface3D,HVIntArray)"))
        return {};
    return {surface.Connections(), surface.Points(),
            surface.NormalsDefined() ? surface.Normals() : HVFloatArray(), next};
}

HVSurface3D FlipOrientation(const HVSurface3D &surface)
{
    // The arrays are shared between copies of a surface, so swapping without a copy would turn the
    // caller's triangles over too.
    HVMutableIntArray connections = surface.Connections().Copy();
    for (int *corners = connections.begin(); connections.end() - corners >= 3; corners += 3)
        std::swap(corners[1], corners[2]);
    // The neighbour table cannot be kept, because the swap renumbers sides: (a, b, c) becomes (a,
    // c, b), and the old side 0 is now side 2.
    if (!surface.NormalsDefined())
        return {connections, surface.Points()};
    return {connections, surface.Points(), MapEntries(surface.Normals(), std::negate<float>())};
}

HVSurface3D Combine(const HVList<HVSurface3D> &surfaces)
{
    // The totals are 64-bit, so adding up many surfaces does not overflow an int before the arrays
    // are sized.
    std::int64_t pointCount = 0;
    std::int64_t triangleCount = 0;
    for (const HVSurface3D &surface : surfaces) {
        pointCount += surface.NumberOfPoints();
        triangleCount += surface.NumberOfTriangles();
    }
    // One surface without normals, even an empty one, leaves the whole result without them.
    const bool withNormals = std::all_of(surfaces.begin(), surfaces.end(), HasSpatialNormals);
    HVMutableIntArray connections(3, triangleCount);
    HVMutableFloatArray points(3, pointCount);
    HVMutableFloatArray normals(3, withNormals ? pointCount : 0);
    if (connections.IsEmpty() || points.IsEmpty() || (withNormals && normals.IsEmpty()))
        return {};

    int p = 0;
    int t = 0;
    for (const HVSurface3D &surface : surfaces) {
        CopyValuesInto(points, 3 * p, surface.Points());
        // Connections move up by the points already placed: after a surface of 4 points, (0, 1, 2)
        // becomes (4, 5, 6).
        CopyValuesIntoAndAdd(connections, 3 * t, surface.Connections(), p);
        if (withNormals)
            CopyValuesInto(normals, 3 * p, surface.Normals());
        p += surface.NumberOfPoints();
        t += surface.NumberOfTriangles();
    }
    return withNormals ? HVSurface3D(connections, points, normals)
                       : HVSurface3D(connections, points);
}

HVSurface3D operator+(const HVSurface3D &a, const HVSurface3D &b)
{
    return Combine(ListOf(std::array{a, b}));
}

HVSurface3D Sphere(const HVPoint3D &center, float radius, int n)
{
    if (n < 3) {
        HVErrorMessage("Sphere(center,radius,n)", "n has to be at least 3.");
        return {};
    }
    // The triangles come first because there are more of them than points, so an n too large for
    // their array ends here.
    const HVIntArray connections = SphereTriangles(n);
    if (connections.IsEmpty())
        return {};

    HVMutableFloatArray points = SpherePoints(radius, n);
    for (float *point = points.begin(); point != points.end(); point += 3) {
        point[0] += static_cast<float>(center.x);
        point[1] += static_cast<float>(center.y);
        point[2] += static_cast<float>(center.z);
    }
    // The normals are the points of the unit sphere about the origin, in the same numbering, so
    // column p belongs to point p.
    return {connections, points, SpherePoints(1, n)};
}
