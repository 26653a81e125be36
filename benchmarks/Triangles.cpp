/*
 * Times the building of the neighbour table against one sort of all triangle sides by their end
 * points. The sort puts the copies of a shared side next to each other, which is enough to find
 * neighbours.
 */
#include <ZEDozeva/Variables/2D/HVTriangularGrid2D.h>
#include <ZEDozeva/Variables/3D/HVSurface3DAlgorithms.h>

#include "Comparison.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

/// A million triangles. Only the connections matter, so the points all lie at the origin.
HVTriangularGrid2D LargeGrid()
{
    const HVSurface3D sphere = Sphere({}, 1, 709);
    HVMutableDoubleArray points(2, sphere.NumberOfPoints());
    points = 0;
    return {sphere.Connections(), points};
}

void NeighbourTable(benchmark::State &state)
{
    const HVTriangularGrid2D grid = LargeGrid();
    for (auto _ : state)
        benchmark::DoNotOptimize(AddNextTriangleInformation(grid));
}

void SortOfSides(benchmark::State &state)
{
    struct Side {
        std::uint64_t key;
        int code;
    };
    const HVTriangularGrid2D grid = LargeGrid();
    const HVIntArray &corners = grid.Connections();
    std::vector<Side> unsorted;
    for (int code = 0; code < corners.Length(); ++code) {
        // Code 5 is corner 2 of triangle 1, and its side leads to corner 0 of that triangle, as 6
        // % 3 = 0.
        const auto [low, high] = std::minmax({corners(code), corners((code + 1) % 3, code / 3)});
        // The direction of a side does not matter: with 10 points, corners 3 and 7 give the key 37
        // either way. The cast comes first so that the product has 64 bits.
        unsorted.push_back({static_cast<std::uint64_t>(low) * grid.NumberOfPoints() + high, code});
    }

    std::vector<Side> sides;
    for (auto _ : state) {
        state.PauseTiming();
        // Without this copy, later rounds would sort what is already sorted.
        sides = unsorted;
        state.ResumeTiming();
        std::sort(sides.begin(), sides.end(),
                  [](const Side &a, const Side &b) { return a.key < b.key; });
        benchmark::DoNotOptimize(sides.data());
    }
}

const Comparison neighbourTable("triangles: neighbour table of a million", 1.5, NeighbourTable,
                                SortOfSides);

} // namespace
