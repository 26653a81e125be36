#pragma once

#include <ZEDozeva/Arrays/HVDoubleArray.h>
#include <ZEDozeva/Arrays/HVFloatArray.h>
#include <ZEDozeva/Variables/Support/HVWriteAccess.h>

namespace HVDetail {

/// Values in single or in double precision. Empty values have neither.
class RealArray {
public:
    RealArray() = default;
    RealArray(const HVFloatArray &values) : floats(values) {}
    RealArray(const HVDoubleArray &values) : doubles(values) {}

    bool IsFloat() const { return floats.NotEmpty(); }
    bool IsDouble() const { return doubles.NotEmpty(); }
    bool IsEmpty() const { return !IsFloat() && !IsDouble(); }

    /// Values of the other precision are reported at `location` and give the empty array.
    const HVFloatArray &Floats(const char *location) const
    {
        if (IsDouble())
            HVErrorMessage(location, "Array saved as double.");
        return floats;
    }
    const HVDoubleArray &Doubles(const char *location) const
    {
        if (IsFloat())
            HVErrorMessage(location, "Array saved as float.");
        return doubles;
    }

    /// The handle for writing them, with the same reports.
    HVMutableFloatArray &Floats(const char *location, WriteAccess<float> &access)
    {
        Floats(location);
        return access.To(floats);
    }
    HVMutableDoubleArray &Doubles(const char *location, WriteAccess<double> &access)
    {
        Doubles(location);
        return access.To(doubles);
    }

    bool operator==(const RealArray &) const = default;

private:
    HVFloatArray floats;
    HVDoubleArray doubles;
};

} // namespace HVDetail
