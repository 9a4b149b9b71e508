// The run verb's benchmarks: the plan run as often as asked through the engine, each run printed
// as it goes, with more runs while the spread is too wide, until the user interrupts.
#pragma once

#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/RunOptions.h"
#include "engine/BenchmarkPlan.h"
#include "record/Benchmark.h"

namespace fw::cli {

inline constexpr const char* kInterruptedText = "The benchmark was interrupted (Ctrl+C).";

struct SeriesResult {
    std::vector<record::Benchmark> runs;  // those that ran, interrupted ones included
    std::vector<std::string> reports;     // each run's report
    std::string startTimeText;            // of the first run, for a record's name without report
    int exitCode = kExitOk;               // for a series that ended early (stopped, not started)
    bool interrupted = false;
};

SeriesResult RunSeries(const BenchmarkPlan& plan, const RunOptions& options, sys::Services& services,
                       Environment& environment);

}  // namespace fw::cli
