#pragma once

#include <array>
#include <span>

namespace HVDetail {

/// One direction of a uniform grid: `size` positions, `step` apart.
struct Axis {
    double origin = 0;
    double step = 1;
    int size = 0;

    double Last() const { return origin + (size - 1) * step; }
    bool IsStandard() const { return origin == 0 && step == 1; }
    bool operator==(const Axis &) const = default;
};

template <std::size_t rank>
using Axes = std::array<Axis, rank>;

/// Whether no size is negative and every step is positive or NaN; reports at `location` if not.
bool AreValid(std::span<const Axis> axes, const char *location);

/// Sets every size to 0 if one of them is.
void CollapseIfFlat(std::span<Axis> axes);

/// The part of one direction that a crop keeps, and the number of positions it cut off below.
struct CropWindow {
    double low = 0;
    double high = 0;
    int skipped = 0;
};

/// Narrows each axis to the positions in its window, or outside it by less than `tolerance` steps.
/// A NaN bound cuts nothing. False if a window misses its axis by a step or more, and the axes then
/// mean nothing; a nearer miss leaves the size 0.
bool CropAxes(std::span<Axis> axes, std::span<CropWindow> windows, double tolerance);

} // namespace HVDetail
