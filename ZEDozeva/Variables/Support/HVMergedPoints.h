#pragma once

#include <ZEDozeva/Arrays/HVIntArray.h>

#include <array>

namespace HVDetail {

/// A point and where it stood before sorting. Points sort by their last coordinate first; `index`
/// is only carried along.
template <class T, int dimension>
struct PointAndIndex;

template <class T>
struct PointAndIndex<T, 2> {
    PointAndIndex() = default;
    PointAndIndex(T x, T y, int index) : x(x), y(y), index(index) {}

    std::array<T, 2> Coordinates() const { return {x, y}; }
    bool operator==(const PointAndIndex &b) const { return x == b.x && y == b.y; }
    bool operator<(const PointAndIndex &b) const { return y != b.y ? y < b.y : x < b.x; }

    T x, y;
    int index;
};

template <class T>
struct PointAndIndex<T, 3> {
    PointAndIndex() = default;
    PointAndIndex(T x, T y, T z, int index) : x(x), y(y), z(z), index(index) {}

    std::array<T, 3> Coordinates() const { return {x, y, z}; }
    bool operator==(const PointAndIndex &b) const { return x == b.x && y == b.y && z == b.z; }
    bool operator<(const PointAndIndex &b) const
    {
        return z != b.z ? z < b.z : y != b.y ? y < b.y : x < b.x;
    }

    T x, y, z;
    int index;
};

template <class T>
struct MergedPoints {
    /// One column for each distinct point, in the order of `PointAndIndex`.
    HVArray<T> points;
    /// k x M: the column of `points` at which each corner lies.
    HVIntArray numbers;
};

/// `cells` has M columns, each the k corners of a segment or a triangle with `dimension`
/// coordinates apiece. Only exactly equal corners merge, so one with a NaN is a point of its own;
/// those come last. For doubles in two and three dimensions, and for floats in three.
template <int dimension, class T>
MergedPoints<T> MergeEqualPoints(const HVArray<T> &cells);

} // namespace HVDetail

using HVPath2DPointAndIndex = HVDetail::PointAndIndex<double, 2>;
using HVPath3DPointAndIndex = HVDetail::PointAndIndex<double, 3>;
using HVSurface3DPointAndIndex = HVDetail::PointAndIndex<float, 3>;
