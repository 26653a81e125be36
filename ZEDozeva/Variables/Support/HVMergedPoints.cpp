/*
 * Gives equal corners of segments or triangles one common number. The corners are sorted together
 * with their original positions, which puts equal ones side by side; a single pass then numbers
 * them and packs the distinct ones at the front of the list. These become the points, and the
 * numbers keep the layout of the cells.
 */
#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Variables/Support/HVMergedPoints.h>

#include <vector>

namespace HVDetail {

namespace {

template <int dimension, class T>
std::vector<PointAndIndex<T, dimension>> SortedCorners(const HVArray<T> &cells)
{
    std::vector<PointAndIndex<T, dimension>> corners;
    corners.reserve(cells.Length() / dimension);
    int index = 0;
    for (const T *p = cells.begin(); p != cells.end(); p += dimension) {
        if constexpr (dimension == 2)
            corners.emplace_back(p[0], p[1], index++);
        else
            corners.emplace_back(p[0], p[1], p[2], index++);
    }
    // A NaN differs even from itself and would break the ordering that std::sort requires, so such
    // corners stay unsorted at the end.
    const auto hasNoNaN = [](const auto &corner) { return corner == corner; };
    std::sort(corners.begin(), std::partition(corners.begin(), corners.end(), hasNoNaN));
    return corners;
}

} // namespace

template <int dimension, class T>
MergedPoints<T> MergeEqualPoints(const HVArray<T> &cells)
{
    HVMutableIntArray numbers(cells.m() / dimension, cells.n());
    if (numbers.IsEmpty())
        return {};

    // The first corner of each run of equal ones moves to the front of the list.
    std::vector<PointAndIndex<T, dimension>> corners;
    if (!Allocating("MergeEqualPoints(cells)", [&] { corners = SortedCorners<dimension>(cells); }))
        return {};
    int *numberOf = numbers.Pointer();
    int last = 0;
    for (const auto &corner : corners) {
        // Sorted corners A A B get the numbers 0, 0, 1, and B moves to slot 1. The slot written is
        // never ahead of the corner being read.
        if (&corner != corners.data() && corner != corners[last])
            corners[++last] = corner;
        numberOf[corner.index] = last;
    }

    HVMutableArray<T> points(dimension, last + 1);
    if (points.IsEmpty())
        return {};
    T *to = points.Pointer();
    for (int number = 0; number <= last; ++number)
        for (const T coordinate : corners[number].Coordinates())
            *to++ = coordinate;
    return {points, numbers};
}

template MergedPoints<double> MergeEqualPoints<2>(const HVArray<double> &);
template MergedPoints<double> MergeEqualPoints<3>(const HVArray<double> &);
template MergedPoints<float> MergeEqualPoints<3>(const HVArray<float> &);

} // namespace HVDetail
