#pragma once

#include <ZEDozeva/Variables/1D/HVRegion1D.h>
#include <ZEDozeva/Variables/2D/HVPointCollection2D.h>
#include <ZEDozeva/Variables/Support/HVOnGrid.h>

/// One value at each of some scattered points. Copies share the points and the values.
class HVPointValueCollection2D
    : public HVDetail::OnGrid<HVPointValueCollection2D, HVPointCollection2D, double, "_V"> {
public:
    HVPointValueCollection2D() = default;
    /// `values` is N x 1 for N points; any other shape is reported and leaves the collection empty.
    HVPointValueCollection2D(const HVPointCollection2D &points, const HVDoubleArray &values);

    const HVPointCollection2D &Points() const { return grid; }
    const HVDoubleArray &Values() const { return arrays[0]; }

    void pall() const;
};

/// Point numbers are not compared.
bool operator==(const HVPointValueCollection2D &a, const HVPointValueCollection2D &b);

HVRegion1D ValueRange(const HVPointValueCollection2D &collection);

void WriteOne(HVDataStorage &storage, const std::string &name,
              const HVPointValueCollection2D &collection);
