/*
 * Sets the cost of copying an array handle against that of a `std::shared_ptr`, and adding two
 * arrays against a plain loop. The two `Comparison` objects register these pairs during static
 * initialisation, before `main` runs them.
 */
#include <ZEDozeva/Arrays/HVDoubleArrayOperators.h>

#include "Comparison.h"

#include <memory>
#include <vector>

namespace {

constexpr int kLength = 50'000;

template <class Handle>
void CopyOften(benchmark::State &state, const Handle &handle)
{
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            Handle copy = handle;
            benchmark::DoNotOptimize(copy);
        }
    }
}

// The mutable array becomes an `HVDoubleArray` once, when the argument is bound, so that
// conversion is not timed.
const Comparison handles(
    "arrays: copy a handle 1,000 times", 1.5,
    [](benchmark::State &state) { CopyOften<HVDoubleArray>(state, HVMutableDoubleArray(10)); },
    [](benchmark::State &state) { CopyOften(state, std::make_shared<double[]>(10)); });

void AddArrays(benchmark::State &state)
{
    HVMutableDoubleArray a(kLength), b(kLength);
    a = 1;
    b = 2;
    for (auto _ : state)
        benchmark::DoNotOptimize((a + b).Pointer());
}

void AddInALoop(benchmark::State &state)
{
    const std::vector<double> a(kLength, 1), b(kLength, 2);
    for (auto _ : state) {
        // Allocated in each pass, so that getting and releasing the memory is timed, and not
        // zeroed first.
        const auto sum = std::make_unique_for_overwrite<double[]>(kLength);
        for (int i = 0; i < kLength; ++i)
            sum[i] = a[i] + b[i];
        benchmark::DoNotOptimize(sum.get());
    }
}

const Comparison addition("arrays: A + B on 50,000 doubles", 1.25, AddArrays, AddInALoop);

} // namespace
