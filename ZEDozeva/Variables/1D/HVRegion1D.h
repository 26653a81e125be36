#pragma once

#include <ZEDozeva/DataFile/HVDataStorage.h>

/// An interval, or none. The bounds of a region that is not set are 0.
class HVRegion1D {
public:
    HVRegion1D() = default;
    /// The bounds may come in either order.
    HVRegion1D(double a, double b) : isSet(true), minimum(b > a ? a : b), maximum(b > a ? b : a) {}

    void pinfo() const;

    bool isSet = false;
    double minimum = 0;
    double maximum = 0;
};

/// The bounds are compared also when the regions are not set.
inline bool operator==(const HVRegion1D &a, const HVRegion1D &b)
{
    return a.isSet == b.isSet && a.minimum == b.minimum && a.maximum == b.maximum;
}

/// The smallest region that covers both; a region that is not set adds nothing.
HVRegion1D Union(const HVRegion1D &a, const HVRegion1D &b);

/// The least and the greatest entry, NaN left out. Not set if no entry is left.
HVRegion1D ValueRange(const HVDoubleArray &values);
HVRegion1D ValueRange(const HVFloatArray &values);
HVRegion1D ValueRange(const HVIntArray &values);

void Read(const HVDataStorage &storage, const std::string &name, HVRegion1D &region);
void Write(HVDataStorage &storage, const std::string &name, const HVRegion1D &region);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVRegion1D &region);
