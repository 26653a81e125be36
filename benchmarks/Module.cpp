#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/Variables/3D/HVSurface3D.h>

#include "Comparison.h"

#include <numeric>

namespace {

constexpr std::size_t kPoints = 2'000'000;
constexpr std::size_t kTriangles = 4'000'000;

bool WriteInputs()
{
    HVMutableFloatArray points(3, kPoints);
    std::iota(points.begin(), points.end(), 0.0F);
    HVMutableIntArray connections(3, kTriangles);
    for (int i = 0; i < connections.Length(); ++i)
        connections(i) = i % kPoints;

    HVDataFile file(ScratchPath("Input.hvbin"), HVFile::CreateNew);
    Write(file, "input", HVSurface3D(connections, points));
    file.Save(2.0, "a");

    const HVFile raw(ScratchPath("Input.raw"), HVFile::CreateNew);
    const std::size_t counts[] = {kPoints, kTriangles};
    return std::fwrite(counts, sizeof counts, 1, raw.GetFILE()) &&
           raw.WriteBinary(HVDetail::Column({2.0})) && raw.WriteBinary(connections) &&
           raw.WriteBinary(points);
}

void Run(benchmark::State &state, const std::string &program)
{
    static const bool hasInputs = WriteInputs();
    if (!hasInputs)
        std::abort();
    double megabytes = 0;
    for (auto _ : state)
        megabytes = PeakMegabytes("'" + program + "'");
    state.counters["MB"] = megabytes;
}

void RunModule(benchmark::State &state)
{
    Run(state, SURFACE_MODULE);
}

void RunPlainProgram(benchmark::State &state)
{
    Run(state, PLAIN_MODULE);
}

/// Two point arrays and the connections.
void SizeOfTheData(benchmark::State &state)
{
    for (auto _ : state)
        state.counters["MB"] = (2 * kPoints * sizeof(float) + kTriangles * sizeof(int)) * 3 / 1e6;
}

const Comparison speed("module: 2M points, 4M triangles", 1.5, RunModule, RunPlainProgram);
const Comparison memory("module: peak memory against its data", 1.25, RunModule, SizeOfTheData,
                        "MB");

} // namespace
