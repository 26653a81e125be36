#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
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

    /// A NaN is passed over on its own axis; infinities count.
    void Add(const T *point)
    {
        for (std::size_t axis = 0; axis < axes; ++axis) {
            least[axis] = std::min(least[axis], point[axis]);
            greatest[axis] = std::max(greatest[axis], point[axis]);
        }
    }

    /// Takes the point only if all of its `axes` coordinates are finite.
    void AddIfFinite(const T *point)
    {
        if (std::all_of(point, point + axes, [](T value) { return std::isfinite(value); }))
            Add(point);
    }

    /// Whether some axis has had no number.
    bool IsEmpty() const
    {
        return !std::equal(least.begin(), least.end(), greatest.begin(), std::less_equal());
    }

    /// The `HVRegion1D`, `HVRegion2D` or `HVRegion3D` of these bounds; not set if they are empty.
    template <class Region>
    Region As() const
    {
        if (IsEmpty())
            return {};
        if constexpr (axes == 1)
            return {least[0], greatest[0]};
        else if constexpr (axes == 2)
            return {{least[0], least[1]}, {greatest[0], greatest[1]}};
        else
            return {{least[0], least[1], least[2]}, {greatest[0], greatest[1], greatest[2]}};
    }

    std::array<T, axes> least;
    std::array<T, axes> greatest;
};

} // namespace HVDetail
