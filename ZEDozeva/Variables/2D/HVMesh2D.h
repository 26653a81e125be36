#pragma once

#include <ZEDozeva/Variables/1D/HVRegion1D.h>
#include <ZEDozeva/Variables/2D/HVMesh2DGrid.h>
#include <ZEDozeva/Variables/Support/HVRealArray.h>

/// One value at each point of a uniform grid, masked or not, in single or in double precision.
/// Copies share the values.
class HVMesh2D {
public:
    HVMesh2D() = default;
    /// `values` is m x n. A grid of another size is resized to them and loses its mask, with a
    /// warning unless it was 0 x 0. Empty values give the empty mesh on the default grid.
    HVMesh2D(const HVMesh2DGrid &grid, const HVFloatArray &values);
    /// Doubles may also be a column with one value for each point of the mask. The mesh then holds
    /// a new m x n array, with 0 outside the mask.
    HVMesh2D(const HVMesh2DGrid &grid, const HVDoubleArray &values);

    HVMesh2DGrid Grid() const { return grid; }
    int m() const { return grid.m(); }
    int n() const { return grid.n(); }

    bool IsEmpty() const { return values.IsEmpty(); }
    bool FloatPrecision() const { return values.IsFloat(); }
    bool DoublePrecision() const { return values.IsDouble(); }
    /// Asking for the other precision is reported and gives the empty array.
    const HVFloatArray &FloatData() const { return values.Floats("HVMesh2D::FloatData"); }
    const HVDoubleArray &DoubleData() const { return values.Doubles("HVMesh2D::DoubleData"); }

    void pinfo() const;

protected:
    friend bool operator==(const HVMesh2D &a, const HVMesh2D &b);

    HVMesh2DGrid grid;
    HVDetail::RealArray values;

private:
    template <class T>
    void Adopt(const HVMesh2DGrid &given, const HVArray<T> &array);
};

/// A mesh of doubles that can be written. Every mesh that shares the values sees the writes.
class HVMutableDoubleMesh2D : public HVMesh2D {
public:
    using ReadOnlyBase = HVMesh2D;

    HVMutableDoubleMesh2D() = default;
    /// The values are not initialised.
    explicit HVMutableDoubleMesh2D(const HVMesh2DGrid &grid);
    /// Writes go to `values`, or to the new array if they were a list for the mask. A mesh whose
    /// grid had to be resized, even from 0 x 0, cannot be written.
    HVMutableDoubleMesh2D(const HVMesh2DGrid &grid, const HVMutableDoubleArray &values);

    using HVMesh2D::DoubleData;
    /// Empty if the mesh cannot be written. Floats that were read into it are reported.
    HVMutableDoubleArray &DoubleData() { return values.Doubles("HVMesh2D::DoubleData", access); }

    HVMutableDoubleMesh2D &operator=(double value);
    void operator*=(double factor) { DoubleData() *= factor; }

    /// Entry by entry, masked or not. The sizes must agree; the grids are not compared.
    void operator*=(const HVDoubleArray &factors) { DoubleData() *= factors; }
    void operator+=(const HVMesh2D &other) { DoubleData() += other.DoubleData(); }
    void operator-=(const HVMesh2D &other) { DoubleData() -= other.DoubleData(); }
    void operator*=(const HVMesh2D &other) { DoubleData() *= other.DoubleData(); }
    void operator/=(const HVMesh2D &other) { DoubleData() /= other.DoubleData(); }

    /// A mesh that writes to the same values.
    HVMutableDoubleMesh2D ApplyMask(const HVMask &mask) const;

private:
    friend void ClaimArrays(HVMutableDoubleMesh2D &mesh)
    {
        if (!mesh.FloatPrecision())
            mesh.DoubleData();
    }

    HVDetail::WriteAccess<double> access;
};

/// Meshes of different precision are never equal.
inline bool operator==(const HVMesh2D &a, const HVMesh2D &b)
{
    return a.grid == b.grid && a.values == b.values;
}

/// These two ignore the mask.
HVRegion1D ValueRange(const HVMesh2D &mesh);
HVRegion2D BoundingBox(const HVMesh2D &mesh);

/// The values are shared and stay as they are. A mask of another size is reported and not applied.
HVMesh2D ApplyMask(const HVMesh2D &mesh, const HVMask &mask);
HVMutableDoubleMesh2D ApplyMask(const HVMutableDoubleMesh2D &mesh, const HVMask &mask);
HVMesh2D RemoveMask(const HVMesh2D &mesh);

/// A mesh that has the precision already is shared.
HVMesh2D ConvertToDouble(const HVMesh2D &mesh);
HVMesh2D ConvertToFloat(const HVMesh2D &mesh);

/// Independent values, in double precision.
HVMutableDoubleMesh2D Copy(const HVMesh2D &mesh);

/// Also reads a saved `HVMesh2DBanded`, with 0 outside the mask.
void Read(const HVDataStorage &storage, const std::string &name, HVMesh2D &mesh);
void Write(HVDataStorage &storage, const std::string &name, const HVMesh2D &mesh);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVMesh2D &mesh);
