#pragma once

#include <ZEDozeva/Variables/Support/HVMask.h>

/// \file
/// For any grid that may have a mask: uniform or structured, in two dimensions or in three.

namespace HVDetail {

template <class Grid>
bool SameMask(const Grid &a, const Grid &b)
{
    return a.MaskDefined() == b.MaskDefined() && (!a.MaskDefined() || a.Mask() == b.Mask());
}

/// How a `pinfo` line ends.
template <class Grid>
std::string MaskSummary(const Grid &grid)
{
    if (!grid.MaskDefined())
        return "";
    return ". Mask = " + std::to_string(grid.Mask().NumberOfPoints()) + " points.";
}

} // namespace HVDetail
