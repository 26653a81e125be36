#pragma once

#include <ZEDozeva/Variables/3D/HVRegion3D.h>
#include <ZEDozeva/Variables/Support/HVSaveInfo.h>

/// Scattered points in single precision. Copies share the array.
class HVPointCollection3D {
public:
    HVPointCollection3D() = default;
    /// `points` is 3 x N, or empty; any other shape is reported and leaves the collection empty.
    HVPointCollection3D(const HVFloatArray &points);

    const HVFloatArray &Data() const { return points; }
    int NumberOfPoints() const { return points.n(); }
    bool IsEmpty() const { return points.IsEmpty(); }
    HVPoint3D operator()(int i) const { return {points(0, i), points(1, i), points(2, i)}; }

    void pinfo() const;
    void pall() const;

private:
    HVFloatArray points;
};

inline bool operator==(const HVPointCollection3D &a, const HVPointCollection3D &b)
{
    return a.Data() == b.Data();
}

using HVPointCollection3D_SaveInfo = HVSaveInfo<HVPointCollection3D>;

HVRegion3D BoundingBox(const HVPointCollection3D &collection);

void Read(const HVDataStorage &storage, const std::string &name, HVPointCollection3D &collection);
void Write(HVDataStorage &storage, const std::string &name, const HVPointCollection3D &collection);
void WriteOne(HVDataStorage &storage, const std::string &name,
              const HVPointCollection3D &collection);
