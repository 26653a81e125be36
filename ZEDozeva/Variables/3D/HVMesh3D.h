#pragma once

#include <ZEDozeva/Variables/1D/HVRegion1D.h>
#include <ZEDozeva/Variables/3D/HVMesh3DGrid.h>
#include <ZEDozeva/Variables/Support/HVRealArray.h>

/// One value at each point of a uniform grid, masked or not, in single or in double precision.
/// Copies share the values.
class HVMesh3D {
public:
    HVMesh3D() = default;
    /// `values` is m x n x o. A grid of another size is resized to them and loses its mask, without
    /// a report. Empty values give the empty mesh on the default grid.
    HVMesh3D(const HVMesh3DGrid &grid, const HVFloatArray &values);
    HVMesh3D(const HVMesh3DGrid &grid, const HVDoubleArray &values);

    HVMesh3DGrid Grid() const { return grid; }
    int m() const { return grid.m(); }
    int n() const { return grid.n(); }
    int o() const { return grid.o(); }

    bool IsEmpty() const { return values.IsEmpty(); }
    bool FloatPrecision() const { return values.IsFloat(); }
    bool DoublePrecision() const { return values.IsDouble(); }
    /// Asking for the other precision is reported and gives the empty array.
    const HVFloatArray &FloatData() const { return values.Floats("HVMesh3D::FloatData"); }
    const HVDoubleArray &DoubleData() const { return values.Doubles("HVMesh3D::DoubleData"); }

    void pinfo() const;

protected:
    friend bool operator==(const HVMesh3D &a, const HVMesh3D &b);

    HVMesh3DGrid grid;
    HVDetail::RealArray values;
};

/// A mesh of floats that can be written. Every mesh that shares the values sees the writes.
class HVMutableFloatMesh3D : public HVMesh3D {
public:
    using ReadOnlyBase = HVMesh3D;

    HVMutableFloatMesh3D() = default;
    /// The values are not initialised.
    explicit HVMutableFloatMesh3D(const HVMesh3DGrid &grid);
    /// A mesh whose grid had to be resized, even from sizes of 0, cannot be written.
    HVMutableFloatMesh3D(const HVMesh3DGrid &grid, const HVMutableFloatArray &values);

    using HVMesh3D::FloatData;
    /// Empty if the mesh cannot be written. Doubles that were read into it are reported.
    HVMutableFloatArray &FloatData() { return values.Floats("HVMesh3D::FloatData", access); }

    void operator*=(float factor) { FloatData() *= factor; }

    /// Entry by entry, masked or not. The sizes must agree; the grids are not compared.
    void operator+=(const HVMesh3D &other) { FloatData() += other.FloatData(); }
    void operator-=(const HVMesh3D &other) { FloatData() -= other.FloatData(); }
    void operator*=(const HVMesh3D &other) { FloatData() *= other.FloatData(); }
    void operator/=(const HVMesh3D &other) { FloatData() /= other.FloatData(); }

    /// A mask of another size is reported and not set.
    void SetMask(const HVMask &mask);

private:
    friend void ClaimArrays(HVMutableFloatMesh3D &mesh)
    {
        if (!mesh.DoublePrecision())
            mesh.FloatData();
    }

    HVDetail::WriteAccess<float> access;
};

/// Meshes of different precision are never equal.
inline bool operator==(const HVMesh3D &a, const HVMesh3D &b)
{
    return a.grid == b.grid && a.values == b.values;
}

/// These four ignore the mask. NaN is passed over.
double Minimum(const HVMesh3D &mesh);
double Maximum(const HVMesh3D &mesh);
HVRegion1D ValueRange(const HVMesh3D &mesh);
HVRegion3D BoundingBox(const HVMesh3D &mesh);

/// Both have equal grids and the same precision; otherwise a report, and the empty mesh.
HVMesh3D operator-(const HVMesh3D &a, const HVMesh3D &b);

/// New values on the cropped grid, without a mask. A mesh that lies wholly inside the box comes
/// back as it is, shared and with its mask.
HVMesh3D Crop(const HVMesh3D &mesh, const HVRegion3D &box);

/// The values are shared and stay as they are. A mask of another size is reported and not applied.
HVMesh3D ApplyMask(const HVMesh3D &mesh, const HVMask &mask);
HVMesh3D RemoveMask(const HVMesh3D &mesh);

/// A mesh that has the precision already is shared.
HVMesh3D ConvertToDouble(const HVMesh3D &mesh);
HVMesh3D ConvertToFloat(const HVMesh3D &mesh);

/// Independent values. A mesh of doubles is reported and gives the empty mesh.
HVMutableFloatMesh3D MutableCopy(const HVMesh3D &mesh);

/// The saved values may also be one for each point of the mask; the others are then 0.
void Read(const HVDataStorage &storage, const std::string &name, HVMesh3D &mesh);
void Write(HVDataStorage &storage, const std::string &name, const HVMesh3D &mesh);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVMesh3D &mesh);
