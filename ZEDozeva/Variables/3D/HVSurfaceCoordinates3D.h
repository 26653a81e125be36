#pragma once

#include <ZEDozeva/Variables/3D/HVSurface3D.h>

/// The parameters u and v at each point of a surface, by which a picture is mapped onto it. Copies
/// share the surface and the arrays.
class HVSurfaceCoordinates3D {
public:
    HVSurfaceCoordinates3D() = default;
    /// `u` and `v` are N x 1 for a surface of N points; any other shape is reported and leaves the
    /// object empty.
    HVSurfaceCoordinates3D(const HVSurface3D &surface, const HVFloatArray &u,
                           const HVFloatArray &v);

    const HVSurface3D &Surface() const { return surface; }
    const HVFloatArray &U() const { return u; }
    const HVFloatArray &V() const { return v; }

    void pinfo() const { surface.pinfo(); }

private:
    HVSurface3D surface;
    HVFloatArray u;
    HVFloatArray v;
};

/// Lets the surface, u and v each be stored once while it does not change. Reading fills only the
/// record of the surface.
struct HVSurfaceCoordinates3D_SaveInfo {
    HVSurface3D_SaveInfo surface;
    HVSaveInfo<HVFloatArray> u;
    HVSaveInfo<HVFloatArray> v;
};

HVRegion3D BoundingBox(const HVSurfaceCoordinates3D &coordinates);

void Read(const HVDataStorage &storage, const std::string &name,
          HVSurfaceCoordinates3D &coordinates);
void Read(const HVDataStorage &storage, const std::string &name,
          HVSurfaceCoordinates3D &coordinates, HVSurfaceCoordinates3D_SaveInfo &info);
void Write(HVDataStorage &storage, const std::string &name,
           const HVSurfaceCoordinates3D &coordinates);
void Write(HVDataStorage &storage, const std::string &name,
           const HVSurfaceCoordinates3D &coordinates, HVSurfaceCoordinates3D_SaveInfo &info);
void WriteOne(HVDataStorage &storage, const std::string &name,
              const HVSurfaceCoordinates3D &coordinates);
