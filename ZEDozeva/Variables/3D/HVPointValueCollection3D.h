#pragma once

#include <ZEDozeva/Variables/1D/HVRegion1D.h>
#include <ZEDozeva/Variables/3D/HVPointCollection3D.h>
#include <ZEDozeva/Variables/Support/HVOnGrid.h>

/// One value at each of some scattered points. Copies share the points and the values.
class HVPointValueCollection3D
    : public HVDetail::OnGrid<HVPointValueCollection3D, HVPointCollection3D, double, "_V"> {
public:
    HVPointValueCollection3D() = default;
    /// `values` is N x 1 for N points; any other shape is reported and leaves the collection empty.
    HVPointValueCollection3D(const HVPointCollection3D &points, const HVDoubleArray &values);

    const HVPointCollection3D &Points() const { return grid; }
    const HVDoubleArray &Values() const { return arrays[0]; }

    void pall() const;
};

HVRegion1D ValueRange(const HVPointValueCollection3D &collection);

void WriteOne(HVDataStorage &storage, const std::string &name,
              const HVPointValueCollection3D &collection);
