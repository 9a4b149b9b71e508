// A frame rate that falls run after run beyond its noise (a card heating up, throttling): a
// one-sided t-test on the least-squares slope of the figures in run order, at 5 %, over 3 runs
// or more, and only where the fitted fall over the runs is at least 1 % of the mean.
#pragma once

#include <optional>
#include <vector>

namespace fw::record {

struct Drift {
    double from = 0;  // the first run's figure
    double to = 0;    // the last run's
    size_t runs = 0;
    double p = 0;  // of a slope at least this steep downwards, were there none
};

inline constexpr double kDriftLeastFall = 0.01;  // of the mean, over the runs

std::optional<Drift> FallingDrift(const std::vector<double>& inRunOrder);

}  // namespace fw::record
