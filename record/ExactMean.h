// The mean and the spread of frame rates summed as the decimals they were logged as: the figures
// 61.2, 61.2 and 61.2 give a mean of exactly 61.2 and a standard deviation of exactly 0, where
// summing the binary doubles gives 61.20000000000001 and 8.7e-15.
#pragma once

#include <cstddef>
#include <vector>

namespace fw::record {

struct MeanAndSpread {
    double mean = 0;    // the double nearest the exact decimal mean; 0 without values
    double stddev = 0;  // the sample standard deviation (n - 1); 0 below 2 values
};

// Each value is taken as its shortest decimal text (what the record's JSON writes). Values with
// more digits than 64-bit sums hold fall back to sums of doubles, which are close but not exact.
MeanAndSpread ExactMeanAndSpread(const std::vector<double>& values);

}  // namespace fw::record
