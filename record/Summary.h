// Summary statistics of a record's frame rates: per resolution and demo, over its runs.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "record/Drift.h"
#include "record/RunRecord.h"
#include "record/StudentT.h"

namespace fw::record {

struct Stats {
    size_t n = 0;  // values counted; the figures below mean something only when n > 0
    double mean = 0;    // summed as the decimals they were logged as (ExactMean.h)
    double stddev = 0;  // sample standard deviation (n - 1); 0 for a single value, which files write as null
    double min = 0;
    double max = 0;
    std::optional<double> ciLow;  // the 95 % confidence interval of the mean (Student's t), from n = 2
    std::optional<double> ciHigh;

    // The mean with its uncertainty, for intervals and tests.
    Estimate AsEstimate() const {
        return {mean, n > 1 ? stddev * stddev / static_cast<double>(n) : 0.0, n > 1 ? static_cast<double>(n - 1) : 0.0};
    }
};

Stats StatsOf(const std::vector<double>& values);

// The relative standard deviation in percent; 0 below 2 values or without a positive mean.
double RsdPercent(const Stats& s);

struct SummaryRow {
    std::string resolution;
    int width = 0;
    int height = 0;
    std::string demo;
    Stats stats;  // over the fps (the game's average) of every pass at this resolution, in every run
    Stats lows;   // over the game's lowest frame rates, where it gave them
    std::vector<size_t> outlierRuns;           // the runs (from 1) far from the others (Outliers.h)
    std::optional<double> meanWithoutOutliers;  // with some outliers
    std::optional<Drift> drift;                 // a fall run after run (Drift.h)
    bool scoreCapped = false;                   // some run's score is held by the game's cap
};

// One row per resolution and demo that some pass holds: resolutions from the smallest (width,
// then height), demos in the order they first appear. A demo without any fps gets n = 0.
std::vector<SummaryRow> Summarize(const RunRecord& record);

}  // namespace fw::record
