/*
 * Holds a triangulated surface either as numbered points with triangles that refer to them or as a
 * bare list of corners, and prints, compares, saves and restores both forms. The constructors for
 * two and three arrays test them first and then assign through the constructor that checks
 * nothing. Whether the corner list is empty decides the form, and printing, bounding boxes and
 * writing branch on that. In storage the forms are told apart by the `_P` entry, which is written
 * for the offset form alone.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/1D/HVRegion1D.h>
#include <ZEDozeva/Variables/3D/HVSurface3D.h>

using namespace HVDetail;

namespace {

/// What is wrong with the arrays of a surface that is not empty, or null.
const char *FaultOf(const HVIntArray &connections, const HVFloatArray &points)
{
    if (!HasRows(points, 3) || !HasRows(connections, 3))
        return "Invalid array sizes.";
    // Numbers are zero-based, so with 4 points an entry of 3 passes and an entry of 4 is a fault.
    if (!AllBelow(connections, points.n()))
        return "Offset array refers to points out of range.";
    return nullptr;
}

} // namespace

HVSurface3D::HVSurface3D(const HVIntArray &connections, const HVFloatArray &points)
{
    const char *location = "HVSurface3D(conn,pts)";
    if (connections.IsEmpty() && points.IsEmpty())
        return;
    // Two empty arrays have already returned as a valid empty surface, so here an empty array
    // means that its partner has content.
    if (connections.IsEmpty() || points.IsEmpty())
        HVErrorMessage(location, "Invalid array sizes (one is empty).");
    else if (const char *fault = FaultOf(connections, points))
        HVErrorMessage(location, fault);
    else
        *this = {connections, points, {}, {}};
}

HVSurface3D::HVSurface3D(const HVIntArray &connections, const HVFloatArray &points,
                         const HVFloatArray &normals)
{
    const char *location = "HVSurface3D(conn,pts,nrm)";
    if (connections.IsEmpty() && points.IsEmpty() && normals.IsEmpty())
        return;
    // Empty normals are refused here and not taken as absent; a surface without them needs the
    // constructor for two arrays. The row count is compared with itself, so only the number of
    // columns is tested: for 5 points a 2 x 5 array passes as well as a 3 x 5 one.
    if (connections.IsEmpty() || points.IsEmpty() || normals.IsEmpty())
        HVErrorMessage(location, "points, connections or normals are empty.");
    else if (!HasShape(normals, normals.m(), points.n()))
        HVErrorMessage(location, "Invalid array sizes.");
    else if (const char *fault = FaultOf(connections, points))
        HVErrorMessage(location, fault);
    else
        *this = {connections, points, normals, {}};
}

// The checking constructors end here through their braced lists of four arrays. The corner list
// stays empty, so the result is in offset form whatever the arguments hold.
HVSurface3D::HVSurface3D(const HVIntArray &connections, const HVFloatArray &points,
                         const HVFloatArray &normals, const HVIntArray &nextTriangles)
    : points(points), connections(connections), normals(normals), nextTriangles(nextTriangles)
{}

HVSurface3D::HVSurface3D(const HVFloatArray &triangles)
{
    // An empty array skips the shape test and gives the empty surface, which counts as offset
    // form.
    if (triangles.NotEmpty() && !HasRows(triangles, 9))
        HVErrorMessage("HVSurface3D(triangles)", "Invalid array size.  Needs to be a 9xN array.");
    else
        this->triangles = triangles;
}

const HVFloatArray &HVSurface3D::Normals() const
{
    // The report does not stop the call: the empty array is still returned. Code that can do
    // without normals has to ask `NormalsDefined` first, or it adds an error.
    if (normals.IsEmpty() && points.NotEmpty())
        HVErrorMessage("HVSurface3D::Normals", "No normals saved for surface.");
    return normals;
}

const HVIntArray &HVSurface3D::NextTriangles() const
{
    if (nextTriangles.IsEmpty() && connections.NotEmpty())
        HVErrorMessage("HVSurface3D::NextTriangles", "Not specified");
    return nextTriangles;
}

void HVSurface3D::pinfo() const
{
    if (!SavedAsOffsets())
        PrintLine("Only storing triangles - ", triangles.n(), " triangles.");
    else if (points.IsEmpty())
        PrintLine("No triangles.");
    else
        PrintLine(NumberOfTriangles(), " triangles, ", NumberOfPoints(), " points.",
                  NormalsDefined() ? " Includes normals." : "");
}

void HVSurface3D::pt(int t) const
{
    // In triangle form the number of triangles is 0, so every t is turned away here.
    if (t < 0 || t >= NumberOfTriangles())
        return PrintLine("Triangle offset out of bounds.");
    // The arrays of the constructor that checks nothing may lack an entry: `e` complains on the
    // standard error stream alone.
    const int corners[] = {connections.e(0, t), connections.e(1, t), connections.e(2, t)};
    PrintLine("offsets = ", InParentheses(corners[0], corners[1], corners[2]));
    for (const int p : corners)
        PrintLine("    ", p, " = ", InParentheses(points.e(0, p), points.e(1, p), points.e(2, p)));
}

bool operator==(const HVSurface3D &a, const HVSurface3D &b)
{
    return a.Points() == b.Points() && a.Connections() == b.Connections() &&
           a.Triangles() == b.Triangles();
}

HVRegion3D BoundingBox(const HVSurface3D &surface)
{
    return BoundingBox3D(surface.SavedAsOffsets() ? surface.Points() : surface.Triangles());
}

void Read(const HVDataStorage &storage, const std::string &name, HVSurface3D &surface)
{
    const std::string resolved = storage.ResolveName(name);
    // Without a `_P` entry the name itself holds the corner list; with one it holds the
    // connections, and the points are under `_P`.
    if (!IsSaved(storage, resolved + "_P")) {
        surface = HVSurface3D(storage.ReadFloatArray(resolved));
        return;
    }
    const HVIntArray connections = storage.ReadIntArray(resolved);
    const HVFloatArray points = storage.ReadFloatArray(resolved + "_P");
    if (IsSaved(storage, resolved + "_N"))
        surface = HVSurface3D(connections, points, storage.ReadFloatArray(resolved + "_N"));
    else
        surface = HVSurface3D(connections, points);
}

void Write(HVDataStorage &storage, const std::string &name, const HVSurface3D &surface)
{
    WriteGuarded([&] {
        Write(storage, name + "_bbox3D", BoundingBox(surface));
        // The array under the plain name goes last in both forms, after the entries that accompany
        // it.
        if (!surface.SavedAsOffsets())
            return Write(storage, name, surface.Triangles());
        Write(storage, name + "_P", surface.Points());
        // The test also keeps `Normals` from reporting an error for a surface that has points but
        // no normals.
        if (surface.NormalsDefined())
            Write(storage, name + "_N", surface.Normals());
        Write(storage, name, surface.Connections());
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVSurface3D &surface)
{
    WriteTagged(storage, name, surface, "3D Surface");
}
