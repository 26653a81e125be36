/*
 * Registers each comparison as two benchmarks, runs them, and prints the ratio of their best
 * results. The constructors fill a table of limits before `main` starts; the reporter looks its
 * rows up by benchmark name while results arrive, and joins the two sides at the end. Bodies can
 * also use a scratch folder that exists only during the run, and measure the peak memory of
 * another program there.
 */
#include "Comparison.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

struct Row {
    double limit;
    std::string counter;
};

std::map<std::string, Row> &Rows()
{
    // Built on first use, since constructors in other source files may call this before the
    // statics of this one are initialised.
    static std::map<std::string, Row> rows;
    return rows;
}

std::filesystem::path ScratchFolder()
{
    // The process id keeps simultaneous runs out of each other's folder.
    return std::filesystem::temp_directory_path() / ("zedozeva-bench-" + std::to_string(getpid()));
}

/// Keeps the best repetition of each side: noise only ever adds time.
class RatioReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context &) override { return true; }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            // Means, medians and deviations over the repetitions arrive as runs too, and a small
            // deviation would pass for the best time.
            if (run.run_type != Run::RT_Iteration)
                continue;
            const std::string &side = run.run_name.function_name;
            // Cuts at the last slash, so a comparison's own name may contain others.
            const std::string &counter = Rows().at(side.substr(0, side.rfind('/'))).counter;
            const double value =
                counter.empty() ? run.GetAdjustedRealTime() : run.counters.at(counter).value;
            // Inserts the value only if the side has none yet; otherwise this refers to the
            // earlier best.
            double &kept = best.try_emplace(side, value).first->second;
            kept = std::min(kept, value);
        }
    }

    void Finalize() override
    {
        std::printf("%-52s %12s %12s %6s %6s\n", "", "library", "plain", "ratio", "limit");
        for (const auto &[name, row] : Rows()) {
            const auto library = best.find(name + "/library");
            const auto plain = best.find(name + "/plain");
            // A filter on the command line can leave out a side, and then there is no ratio to
            // print.
            if (library == best.end() || plain == best.end())
                continue;
            // With 3 ms against 2 ms the ratio is 1.50, which a limit of 1.25 marks as over.
            const double ratio = library->second / plain->second;
            const char *unit = row.counter.empty() ? "ms" : row.counter.c_str();
            std::printf("%-52s %9.4g %-2s %9.4g %-2s %6.2f %6.2f%s\n", name.c_str(),
                        library->second, unit, plain->second, unit, ratio, row.limit,
                        ratio <= row.limit ? "" : "  over");
        }
    }

private:
    std::map<std::string, double> best;
};

} // namespace

Comparison::Comparison(const std::string &name, double limit, const Body &library,
                       const Body &plain, const std::string &counter)
{
    Rows()[name] = {limit, counter};
    // The reporter finds the sides by these two suffixes, so they must match the ones it looks up.
    for (const auto &[side, body] : {std::pair{"/library", library}, {"/plain", plain}})
        benchmark::RegisterBenchmark((name + side).c_str(), body)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
}

std::string ScratchPath(const std::string &name)
{
    return ScratchFolder() / name;
}

double PeakMegabytes(const std::string &commandLine)
{
    const std::string command = "cd '" + ScratchPath("") + "' && '" PEAK_MEMORY "' " + commandLine;
    double kilobytes = 0;
    std::FILE *output = popen(command.c_str(), "r");
    const bool measured = std::fscanf(output, "%lf", &kilobytes) == 1;
    if (pclose(output) != 0 || !measured)
        std::abort();
    // From units of 1024 bytes to millions of bytes: 50,000 becomes 51.2.
    return kilobytes * 1024 / 1e6;
}

int main(int argc, char **argv)
{
    char repetitions[] = "--benchmark_repetitions=7";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char duration[] = "--benchmark_min_time=0.2";
    std::vector<char *> arguments{argv[0], repetitions, interleaving, duration};
    // The caller's arguments come last, so they override these defaults when a flag is repeated.
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    // Shared counts are cheaper until a process starts its first thread. Some comparisons do, and
    // the two sides of another must not fall on either side of that moment.
    std::thread([] {}).join();

    std::filesystem::create_directory(ScratchFolder());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::filesystem::remove_all(ScratchFolder());
}
