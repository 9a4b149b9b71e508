// Runs far from the others: more than 3.5 scaled median absolute deviations from the median
// (the scale 1.4826 makes the deviation match a standard deviation for normal figures). A robust
// rule: the outlier itself cannot widen the yardstick it is measured by. Over 3 runs or more.
#pragma once

#include <cstddef>
#include <vector>

namespace fw::record {

inline constexpr double kOutlierMads = 3.5;
inline constexpr double kOutlierFloor = 0.001;  // the yardstick is at least this share of the median

// The places (from 0) of the outliers among `values`.
std::vector<size_t> Outliers(const std::vector<double>& values);

}  // namespace fw::record
