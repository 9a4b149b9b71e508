// Summary statistics of a record's frame rates: per resolution and demo, over its runs.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "record/RunRecord.h"

namespace fw::record {

struct Stats {
    size_t n = 0;  // values counted; the figures below mean something only when n > 0
    double mean = 0;
    double stddev = 0;  // sample standard deviation (n - 1); 0 for a single value, which files write as null
    double min = 0;
    double max = 0;
};

Stats StatsOf(const std::vector<double>& values);

struct SummaryRow {
    std::string resolution;
    int width = 0;
    int height = 0;
    std::string demo;
    Stats stats;  // over the fps of every pass at this resolution, in every run
};

// One row per resolution and demo that some pass holds: resolutions from the smallest (width,
// then height), demos in the order they first appear. A demo without any fps gets n = 0.
std::vector<SummaryRow> Summarize(const RunRecord& record);

}  // namespace fw::record
