#pragma once

#include <ZEDozeva/Variables/1D/HVRegion1D.h>
#include <ZEDozeva/Variables/3D/HVPath3D.h>
#include <ZEDozeva/Variables/Support/HVOnGrid.h>

/// A value at each point of a path in loop form. Copies share the path and the values.
class HVPath3DValues : public HVDetail::OnGrid<HVPath3DValues, HVPath3D, double, "_V"> {
public:
    HVPath3DValues() = default;
    /// `values` is laid out as `Values()` is. Anything else, or a path in segment form, is reported
    /// and leaves the object empty. The empty path takes no values and reports nothing.
    HVPath3DValues(const HVPath3D &path, const HVDoubleArray &values);

    const HVPath3D &Path() const { return grid; }
    /// A column with an entry for each column of the path. The entry of a header is 0 or the loop's
    /// length.
    const HVDoubleArray &Values() const { return arrays[0]; }
    bool IsEmpty() const { return grid.IsEmpty(); }

    void pall() const;
};

/// Path values whose `Values()` can be written.
class HVMutablePath3DValues : public HVDetail::Writable<HVPath3DValues> {
public:
    HVMutablePath3DValues() = default;
    /// The value at every point starts as 0.
    explicit HVMutablePath3DValues(const HVPath3D &path);

    /// Sets the value at every point, and leaves the entries of the headers alone.
    HVMutablePath3DValues &operator=(double value);
};

bool operator==(const HVPath3DValues &a, const HVPath3DValues &b);

/// Both must lie on equal paths.
HVPath3DValues operator-(const HVPath3DValues &a, const HVPath3DValues &b);
/// Only a list of one keeps its cropping box.
HVPath3DValues Combine(const HVList<HVPath3DValues> &list);
/// Loop k, counted from 0, with the cropping box of the path.
HVPath3DValues ExtractLoop(const HVPath3DValues &values, int k);

/// Leaves out NaN and the entries of the headers.
HVRegion1D ValueRange(const HVPath3DValues &values);

void WriteOne(HVDataStorage &storage, const std::string &name, const HVPath3DValues &values);
