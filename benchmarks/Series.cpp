#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/Series/0D/HVSeriesArray.h>

#include "Comparison.h"

#include <cstdio>
#include <numeric>

namespace {

constexpr int kValues = 100;
constexpr int kSteps = 5000;

HVDoubleArray StepValues()
{
    HVMutableDoubleArray values(kValues);
    std::iota(values.begin(), values.end(), 0.0);
    return values;
}

/// Adds `count` series of `steps` steps, each to a file of its own.
Comparison::Body AddSeries(int count, int steps)
{
    return [=](benchmark::State &state) {
        const HVDoubleArray values = StepValues();
        for (auto _ : state) {
            for (int run = 0; run < count; ++run) {
                HVDataFile file(ScratchPath("series.hvbin"), HVFile::CreateNew);
                HVSeriesArray series(file, "x");
                for (int step = 0; step < steps; ++step)
                    series.Add(values, step);
            }
        }
    };
}

void WriteAndFlushSteps(benchmark::State &state)
{
    const HVDoubleArray values = StepValues();
    const std::string path = ScratchPath("series.raw");
    for (auto _ : state) {
        std::remove(path.c_str());
        std::FILE *file = std::fopen(path.c_str(), "wb");
        for (int step = 0; step < kSteps; ++step) {
            std::fwrite(values.Pointer(), sizeof(double), kValues, file);
            std::fflush(file);
        }
        std::fclose(file);
    }
}

const Comparison steps("series: 5,000 steps of 100 doubles", 1.5, AddSeries(1, kSteps),
                       WriteAndFlushSteps);

// If a step cost more as the series grows, the long series would take ten times as long.
const Comparison growth("series: 50,000 steps, against ten series of 5,000", 1.5,
                        AddSeries(1, 10 * kSteps), AddSeries(10, kSteps));

} // namespace
