// What every benchmark of this folder shares: the size of the plant it builds, its figures' minimum
// beside Google Benchmark's mean and median, and a run that fails when a benchmark could not measure.
#pragma once

#include <QString>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

// MES_BENCH_SCALE (default 1) multiplies the row counts of every benchmark's plant: 0.25 for a quick
// run, 4 for a plant four times as big. Counts that shape the plant rather than size it (orders a
// day, items of a standard) stay as they are.
inline double benchScale()
{
    bool ok = false;
    const double scale = qEnvironmentVariable("MES_BENCH_SCALE").toDouble(&ok);
    return ok && scale > 0 ? scale : 1.0;
}

// `rows` at the run's scale, at least one.
inline int scaled(int rows)
{
    return std::max(1, int(std::lround(rows * benchScale())));
}

// The benchmark in milliseconds, its repetitions (--benchmark_repetitions) summed up by their
// minimum too.
inline benchmark::internal::Benchmark* inMilliseconds(benchmark::internal::Benchmark* bench)
{
    return bench->Unit(benchmark::kMillisecond)->ComputeStatistics("min", [](const std::vector<double>& runs) {
        return *std::min_element(runs.begin(), runs.end());
    });
}

// For a benchmark whose runs each pause for a set-up of their own (one run per repetition is all it
// has): the minimum and the median of the runs' times in milliseconds, as counters.
inline void reportRunTimes(benchmark::State& state, std::vector<double> milliseconds)
{
    if (milliseconds.empty())
        return;
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["min_ms"] = milliseconds.front();
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
}

// Reports to the console as usual and counts the runs that stopped with an error.
class ErrorCountingReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            m_errors += run.error_occurred ? 1 : 0;
        benchmark::ConsoleReporter::ReportRuns(runs);
    }
    int errors() const { return m_errors; }

private:
    int m_errors = 0;
};

// Runs the registered benchmarks; the process's exit status: 1 when any of them could not set up or
// measure (a figure that is missing must not pass for a run that went well).
inline int runBenchmarks()
{
    ErrorCountingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.errors() > 0 ? 1 : 0;
}
