#pragma once

#include <ZEDozeva/Variables/3D/HVPointCollection3D.h>
#include <ZEDozeva/Variables/Support/HVOnGrid.h>

/// One vector at each of some scattered points. Copies share the points and the vectors. The
/// bounding box is that of the points alone.
class HVVectorCollection3D
    : public HVDetail::OnGrid<HVVectorCollection3D, HVPointCollection3D, float, "_dir"> {
public:
    HVVectorCollection3D() = default;
    /// `vectors` is 3 x N for N points; any other shape is reported and leaves the collection
    /// empty.
    HVVectorCollection3D(const HVPointCollection3D &points, const HVFloatArray &vectors);

    const HVPointCollection3D &Points() const { return grid; }
    const HVFloatArray &Vectors() const { return arrays[0]; }
};

void WriteOne(HVDataStorage &storage, const std::string &name,
              const HVVectorCollection3D &collection);
