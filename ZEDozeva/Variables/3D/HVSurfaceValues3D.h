#pragma once

#include <ZEDozeva/Variables/1D/HVRegion1D.h>
#include <ZEDozeva/Variables/3D/HVSurface3D.h>
#include <ZEDozeva/Variables/Support/HVOnGrid.h>

/// One value at each point of a surface; none for a surface in triangle form, which has no points.
/// Copies share the surface and the values.
class HVSurfaceValues3D : public HVDetail::OnGrid<HVSurfaceValues3D, HVSurface3D, float, "_V"> {
public:
    HVSurfaceValues3D() = default;
    /// `values` is N x 1 for a surface of N points; any other shape is reported and leaves the
    /// object empty.
    HVSurfaceValues3D(const HVSurface3D &surface, const HVFloatArray &values);

    const HVSurface3D &Surface() const { return grid; }
    const HVFloatArray &Values() const { return arrays[0]; }
};

/// Surface values whose `Values()` can be written.
class HVMutableSurfaceValues3D : public HVDetail::Writable<HVSurfaceValues3D> {
public:
    HVMutableSurfaceValues3D() = default;
    /// The values start as zeros.
    explicit HVMutableSurfaceValues3D(const HVSurface3D &surface);
    HVMutableSurfaceValues3D(const HVSurface3D &surface, const HVMutableFloatArray &values);
};

/// Normals and neighbour tables are not compared.
bool operator==(const HVSurfaceValues3D &a, const HVSurfaceValues3D &b);

/// The differences, on the surface of `a`. Unequal surfaces are reported and give the empty object.
HVSurfaceValues3D operator-(const HVSurfaceValues3D &a, const HVSurfaceValues3D &b);

/// All the values in order, on the `Combine` of their surfaces.
HVSurfaceValues3D Combine(const HVList<HVSurfaceValues3D> &parts);

HVRegion1D ValueRange(const HVSurfaceValues3D &values);

void WriteOne(HVDataStorage &storage, const std::string &name, const HVSurfaceValues3D &values);
