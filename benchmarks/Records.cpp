#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/Variables/3D/HVSurface3D.h>

#include "Comparison.h"

#include <numeric>

namespace {

constexpr int kPoints = 4'000'000;
constexpr int kTriangles = 8'000'000;

/// The points and the connections, which is all that the surface holds.
double MegabytesOfTheGrid()
{
    return 3.0 * (kPoints * sizeof(float) + kTriangles * sizeof(int)) / 1e6;
}

void SaveTenTimes(benchmark::State &state)
{
    const std::string sizes = std::to_string(kPoints) + " " + std::to_string(kTriangles);
    double megabytes = 0;
    for (auto _ : state)
        megabytes = PeakMegabytes("'" SAVE_THROUGH_RECORD "' " + sizes);
    state.counters["MB"] = megabytes;
}

void SizeOfTheGrid(benchmark::State &state)
{
    for (auto _ : state)
        state.counters["MB"] = MegabytesOfTheGrid();
}

const HVSurface3D &Surface()
{
    static const HVSurface3D surface = [] {
        HVMutableFloatArray points(3, kPoints / 2);
        std::iota(points.begin(), points.end(), 0.0F);
        HVMutableIntArray connections(3, kTriangles / 2);
        for (int i = 0; i < connections.Length(); ++i)
            connections(i) = i % points.n();
        return HVSurface3D(connections, points);
    }();
    return surface;
}

/// A first save writes in full, and the record takes the digest of what it wrote.
template <bool throughARecord>
void SaveOnce(benchmark::State &state)
{
    const HVSurface3D &surface = Surface();
    for (auto _ : state) {
        HVDataFile file(ScratchPath("once.hvbin"), HVFile::CreateNew);
        if constexpr (throughARecord) {
            HVSurface3D_SaveInfo info;
            Write(file, "s", surface, info);
        } else {
            Write(file, "s", surface);
        }
    }
}

const Comparison memory("record: peak memory of ten saves against the grid", 1.1, SaveTenTimes,
                        SizeOfTheGrid, "MB");
// The record reads the arrays once more, for its digest.
const Comparison speed("record: a save in full, against one without a record", 2, SaveOnce<true>,
                       SaveOnce<false>);

} // namespace
