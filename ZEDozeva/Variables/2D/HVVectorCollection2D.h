#pragma once

#include <ZEDozeva/Variables/2D/HVPointCollection2D.h>
#include <ZEDozeva/Variables/Support/HVOnGrid.h>

/// One vector at each of some scattered points. Copies share the points and the vectors. The
/// bounding box is that of the points alone.
class HVVectorCollection2D
    : public HVDetail::OnGrid<HVVectorCollection2D, HVPointCollection2D, double, "_dir"> {
public:
    HVVectorCollection2D() = default;
    /// `vectors` is 2 x N for N points; any other shape is reported and leaves the collection
    /// empty.
    HVVectorCollection2D(const HVPointCollection2D &points, const HVDoubleArray &vectors);

    const HVPointCollection2D &Points() const { return grid; }
    const HVDoubleArray &Vectors() const { return arrays[0]; }
};

void WriteOne(HVDataStorage &storage, const std::string &name,
              const HVVectorCollection2D &collection);
