// The end of a benchmark's report: made from its record, saved where it goes with the record
// beside it, and told to the listener.
#pragma once

#include <functional>
#include <string>

#include "engine/BenchmarkListener.h"
#include "record/Benchmark.h"
#include "results/Report.h"

namespace fw {

// Saves the report of `benchmark` in the first of `place`'s folders that takes it and, when
// `writeRecord`, its record beside it (where a report would have gone, when none took it).
// Tells the listener of failures (before the page opens) and of the saved report, then pauses
// while the page opens. Returns the report's path; empty when no folder took it.
std::string SaveReportAndRecord(const record::Benchmark& benchmark, const ReportPlace& place, bool writeRecord,
                                BenchmarkListener& listener, const std::function<void(unsigned ms)>& pause);

}  // namespace fw
