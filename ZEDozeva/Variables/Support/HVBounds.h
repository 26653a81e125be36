#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace HVDetail {

/// The least and the greatest of the numbers added so far, along each of several axes.
template <class T, std::size_t axes>
struct Bounds {
    static constexpr T kInfinity = std::numeric_limits<T>::infinity();

    Bounds()
    {
        least.fill(kInfinity);
        greatest.fill(-kInfinity);
    }

    /// Takes the point only if all of its `axes` coordinates are finite.
    void AddIfFinite(const T *point)
    {
        if (!std::all_of(point, point + axes, [](T value) { return std::isfinite(value); }))
            return;
        for (std::size_t axis = 0; axis < axes; ++axis) {
            least[axis] = std::min(least[axis], point[axis]);
            greatest[axis] = std::max(greatest[axis], point[axis]);
        }
    }

    bool IsEmpty() const { return least[0] > greatest[0]; }

    std::array<T, axes> least;
    std::array<T, axes> greatest;
};

} // namespace HVDetail
