#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/Variables/3D/HVSurface3D.h>

#include "Comparison.h"

#include <random>

namespace {

constexpr std::size_t kPoints = 2'000'000;
constexpr std::size_t kTriangles = 4'000'000;

/// A surface as a simulation might hand over: points scattered about the origin, and triangles
/// whose corners lie anywhere in the point array, so that no loop gains from an order in the data.
bool WriteInputs()
{
    std::mt19937 random(1);
    HVMutableFloatArray points(3, kPoints);
    std::normal_distribution<float> coordinate;
    for (float &value : points)
        value = coordinate(random);
    HVMutableIntArray connections(3, kTriangles);
    std::uniform_int_distribution<int> corner(0, kPoints - 1);
    for (int &number : connections)
        number = corner(random);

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

const Comparison speed("module: random surface, 2M points, 4M triangles", 1.15, RunModule,
                       RunPlainProgram);
const Comparison memory("module: peak memory against its data", 1.25, RunModule, SizeOfTheData,
                        "MB");

} // namespace
