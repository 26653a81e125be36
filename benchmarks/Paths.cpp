#include <ZEDozeva/Variables/2D/HVPath2D.h>

#include "Comparison.h"

#include <algorithm>
#include <array>
#include <random>
#include <vector>

// One sort of the end points takes K log K. A ratio to it that stays the same at sixteen times the
// segments shows that LoopForm grows no faster, also where all of them meet in one point.

namespace {

using Segment = std::array<double, 4>;
using Segments = std::vector<Segment>;

constexpr double kLimit = 3;

Segments Ring(int count)
{
    const HVPath2D ring = SegmentForm(Circle({}, 1, count));
    Segments segments;
    for (const double *at = ring.Data().begin(); at != ring.Data().end(); at += 4)
        segments.push_back({at[0], at[1], at[2], at[3]});
    return segments;
}

/// Spokes from the origin to the corners of a ring, and back.
Segments Star(int count)
{
    Segments segments;
    for (const Segment &side : Ring(count / 2)) {
        segments.push_back({0, 0, side[0], side[1]});
        segments.push_back({side[0], side[1], 0, 0});
    }
    return segments;
}

HVPath2D Shuffled(Segments segments)
{
    std::shuffle(segments.begin(), segments.end(), std::mt19937(1));
    HVMutableDoubleArray data(4, std::ssize(segments));
    double *to = data.Pointer();
    for (const Segment &segment : segments)
        to = std::copy(segment.begin(), segment.end(), to);
    return HVPath2D(data);
}

void SortEndPoints(const HVDoubleArray &data)
{
    struct End {
        double x, y;
        int index;
    };
    std::vector<End> ends;
    ends.reserve(data.Length() / 2);
    for (const double *at = data.begin(); at != data.end(); at += 2)
        ends.push_back({at[0], at[1], static_cast<int>(ends.size())});
    std::sort(ends.begin(), ends.end(),
              [](const End &a, const End &b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    benchmark::DoNotOptimize(ends.data());
}

Comparison AgainstSorting(const std::string &shape, Segments (*make)(int), int count)
{
    return {"paths: LoopForm, " + shape + " of " + std::to_string(count) + " segments", kLimit,
            [=](benchmark::State &state) {
                const HVPath2D path = Shuffled(make(count));
                for (auto _ : state)
                    benchmark::DoNotOptimize(LoopForm(path));
            },
            [=](benchmark::State &state) {
                const HVPath2D path = Shuffled(make(count));
                for (auto _ : state)
                    SortEndPoints(path.Data());
            }};
}

const Comparison comparisons[] = {
    AgainstSorting("ring", Ring, 50'000),
    AgainstSorting("ring", Ring, 800'000),
    AgainstSorting("star", Star, 50'000),
    AgainstSorting("star", Star, 800'000),
};

} // namespace
