/*
 * Ties the parameters u and v to the points of a surface and saves the three under one name, with
 * the suffixes `_u` and `_v` for the arrays. Reading fetches the parts one by one and passes them
 * through the checking constructor, so parts that do not fit together are reported and give an
 * empty object.
 */
#include <ZEDozeva/Variables/3D/HVSurfaceCoordinates3D.h>

using namespace HVDetail;

namespace {

/// Takes the record by value, so that the caller's goes on remembering what was written.
HVFloatArray ReadParameter(const HVDataStorage &storage, const std::string &name,
                           HVSaveInfo<HVFloatArray> info)
{
    HVFloatArray parameter;
    Read(storage, name, parameter, info);
    return parameter;
}

} // namespace

HVSurfaceCoordinates3D::HVSurfaceCoordinates3D(const HVSurface3D &surface, const HVFloatArray &u,
                                               const HVFloatArray &v)
{
    const char *location = "HVSurfaceCoordinates3D(surface,u,v)";
    // A surface in triangle form counts 0 points, so only empty arrays fit it.
    const int count = surface.NumberOfPoints();
    if (u.Length() != count || v.Length() != count) {
        // The length is tested before the shape to give each fault its own message: for 4 points,
        // a 1 x 4 row has the right length and fails only the second test.
        HVErrorMessage(location, "Not the right number of points saved in u,v");
    } else if (!IsColumnOf(u, count) || !IsColumnOf(v, count)) {
        HVErrorMessage(location, "u and v have to be vectors");
    } else {
        this->surface = surface;
        this->u = u;
        this->v = v;
    }
}

HVRegion3D BoundingBox(const HVSurfaceCoordinates3D &coordinates)
{
    return BoundingBox(coordinates.Surface());
}

void Read(const HVDataStorage &storage, const std::string &name,
          HVSurfaceCoordinates3D &coordinates)
{
    // A new record remembers nothing from earlier calls and is dropped afterwards.
    HVSurfaceCoordinates3D_SaveInfo fresh;
    Read(storage, name, coordinates, fresh);
}

void Read(const HVDataStorage &storage, const std::string &name,
          HVSurfaceCoordinates3D &coordinates, HVSurfaceCoordinates3D_SaveInfo &info)
{
    HVSurface3D surface;
    Read(storage, name, surface, info.surface);
    const HVFloatArray u = ReadParameter(storage, name + "_u", info.u);
    const HVFloatArray v = ReadParameter(storage, name + "_v", info.v);
    // The assignment replaces what the caller's object held even when the constructor reports a
    // misfit.
    coordinates = HVSurfaceCoordinates3D(surface, u, v);
}

void Write(HVDataStorage &storage, const std::string &name,
           const HVSurfaceCoordinates3D &coordinates)
{
    WriteGuarded([&] {
        Write(storage, name, coordinates.Surface());
        // The surface uses the same base name, so these suffixes must differ from its own `_P`,
        // `_N` and `_bbox3D`, and must match those in `Read`.
        Write(storage, name + "_u", coordinates.U());
        Write(storage, name + "_v", coordinates.V());
    });
}

void Write(HVDataStorage &storage, const std::string &name,
           const HVSurfaceCoordinates3D &coordinates, HVSurfaceCoordinates3D_SaveInfo &info)
{
    WriteGuarded([&] {
        Write(storage, name, coordinates.Surface(), info.surface);
        Write(storage, name + "_u", coordinates.U(), info.u);
        Write(storage, name + "_v", coordinates.V(), info.v);
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name,
              const HVSurfaceCoordinates3D &coordinates)
{
    WriteTagged(storage, name, coordinates, "3D Surface Coordinates");
}
