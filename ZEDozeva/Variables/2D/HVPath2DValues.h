#pragma once

#include <ZEDozeva/Variables/1D/HVRegion1D.h>
#include <ZEDozeva/Variables/2D/HVPath2D.h>
#include <ZEDozeva/Variables/Support/HVOnGrid.h>

/// A value at each point of a path in loop form. Copies share the path and the values.
class HVPath2DValues : public HVDetail::OnGrid<HVPath2DValues, HVPath2D, double, "_V"> {
public:
    HVPath2DValues() = default;
    /// `values` is a column, either laid out as `Values()` is, and then shared, or with one entry
    /// for each of the path's `Points`. Anything else, or a path in segment form, is reported and
    /// leaves the object empty. The empty path takes no values and reports nothing.
    HVPath2DValues(const HVPath2D &path, const HVDoubleArray &values);

    const HVPath2D &Path() const { return grid; }
    /// One entry for each column of the path. The entry of a header repeats the loop's length.
    const HVDoubleArray &Values() const { return arrays[0]; }
    bool IsEmpty() const { return grid.IsEmpty(); }
};

bool operator==(const HVPath2DValues &a, const HVPath2DValues &b);

/// The points without those that close a loop, and a column with the value at each.
HVMutableDoubleArray Points(const HVPath2DValues &values);
HVMutableDoubleArray Values(const HVPath2DValues &values);

/// Leaves out NaN and the entries of the headers.
HVRegion1D ValueRange(const HVPath2DValues &values);

void WriteOne(HVDataStorage &storage, const std::string &name, const HVPath2DValues &values);
