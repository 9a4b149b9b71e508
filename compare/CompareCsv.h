// Every figure of every compared record as one table, for spreadsheets and notebooks (RFC 4180,
// UTF-8, CR LF): a header line, then a row per record, resolution and demo, in the records'
// order and each record's summary order:
//   label,file,started,<the machine's facts that differ>,renderer,detail,resolution,demo,
//   runs,mean_fps,stddev_over_runs,ci95_low,ci95_high,slowest_run_fps,fastest_run_fps,mean_lowest_fps
// The machine's facts are named as the JSON record names them (processor, display_adapter, ...)
// and written as the page writes them. runs is how many runs have a frame rate; mean_fps is the
// mean of the game's averages, stddev_over_runs their spread over the runs, ci95_* the mean's
// 95 % confidence interval, slowest_run_fps and fastest_run_fps the lowest and highest average of
// a run, mean_lowest_fps the mean of the game's own lowest frame rates. Empty where there is
// none: the spread and interval below 2 runs.
#pragma once

#include <string>
#include <vector>

#include "compare/CompareFigures.h"

namespace fw::compare {

std::string CompareCsvText(const std::vector<LoadedRecord>& records);
inline constexpr const char* kFiguresColumns =
    "runs,mean_fps,stddev_over_runs,ci95_low,ci95_high,slowest_run_fps,fastest_run_fps,mean_lowest_fps";

}  // namespace fw::compare
