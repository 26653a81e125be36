#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

/// Measures the library against plain code that does the same job. Define one at namespace scope;
/// the run ends with a table of every ratio beside its limit.
struct Comparison {
    using Body = std::function<void(benchmark::State &)>;

    /// Compares the best wall-clock time of each side, or the benchmark counter of the given name.
    Comparison(const std::string &name, double limit, const Body &library, const Body &plain,
               const std::string &counter = "");
};

/// A path in a folder that is removed when the run ends.
std::string ScratchPath(const std::string &name);

/// Runs the program with its arguments in that folder, and gives the peak of its resident memory
/// in megabytes. Aborts if the program fails.
double PeakMegabytes(const std::string &commandLine);
