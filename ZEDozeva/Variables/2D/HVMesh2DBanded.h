#pragma once

#include <ZEDozeva/Variables/2D/HVMesh2D.h>

/// Values at only those points of a uniform grid that its mask selects. Copies share the values.
class HVMesh2DBanded {
public:
    HVMesh2DBanded() = default;
    /// `values` is a column in the order of `grid.Mask().Offsets()`. Anything else is reported and
    /// leaves the mesh empty; so do empty values, without a report.
    HVMesh2DBanded(const HVMesh2DGrid &grid, const HVDoubleArray &values);

    HVMesh2DGrid Grid() const { return grid; }
    int m() const { return grid.m(); }
    int n() const { return grid.n(); }
    const HVDoubleArray &Data() const { return data; }
    bool IsEmpty() const { return data.IsEmpty(); }

    void pinfo() const;

protected:
    HVMesh2DGrid grid;
    HVDoubleArray data;
};

/// A banded mesh that can be written. Every mesh that shares the values sees the writes.
class HVMutableMesh2DBanded : public HVMesh2DBanded {
public:
    using ReadOnlyBase = HVMesh2DBanded;

    HVMutableMesh2DBanded() = default;
    /// The grid needs a mask. The values are not initialised.
    explicit HVMutableMesh2DBanded(const HVMesh2DGrid &grid);
    HVMutableMesh2DBanded(const HVMesh2DGrid &grid, const HVMutableDoubleArray &values);

    using HVMesh2DBanded::Data;
    HVMutableDoubleArray &Data() { return access.To(data); }

    HVMutableMesh2DBanded &operator=(double value);
    void operator*=(double factor) { Data() *= factor; }

    /// Point by point. Another grid or another mask is reported and changes nothing.
    void operator+=(const HVMesh2DBanded &other);
    void operator-=(const HVMesh2DBanded &other);
    void operator*=(const HVMesh2DBanded &other);

private:
    friend void ClaimArrays(HVMutableMesh2DBanded &banded) { banded.Data(); }

    HVDetail::WriteAccess<double> access;
};

HVRegion1D ValueRange(const HVMesh2DBanded &banded);
/// Ignores the mask.
HVRegion2D BoundingBox(const HVMesh2DBanded &banded);

/// \name Between banded and full meshes
/// The full mesh holds doubles, and the mesh that changes can be written. Otherwise, or if the
/// grids do not agree, there is a report and nothing changes. Where the grids agree, an empty
/// banded mesh has no point to change, and needs nothing more.
/// \{

/// New values for the points of the mask of `mesh`.
HVMutableMesh2DBanded ConvertToBanded(const HVMesh2D &mesh);
/// New values for the whole grid, with 0 outside the mask.
HVMutableDoubleMesh2D ConvertToFull(const HVMesh2DBanded &banded);

/// `from` has the same mask or none.
void CopyValues(HVMutableMesh2DBanded &into, const HVMesh2D &from);
/// The mask of `mesh` does not matter.
void operator*=(HVMutableMesh2DBanded &banded, const HVMesh2D &mesh);
/// Both have the same mask.
void operator-=(HVMutableDoubleMesh2D &full, const HVMesh2DBanded &banded);
/// \}

/// The entries and the type tag are those of an `HVMesh2D`, with the values as a list.
void Read(const HVDataStorage &storage, const std::string &name, HVMesh2DBanded &banded);
void Write(HVDataStorage &storage, const std::string &name, const HVMesh2DBanded &banded);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVMesh2DBanded &banded);
