#include "record/Outliers.h"

#include <algorithm>
#include <cmath>

namespace fw::record {

namespace {

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

std::vector<size_t> Outliers(const std::vector<double>& values) {
    std::vector<size_t> far;
    if (values.size() < 3) return far;
    const double median = Median(values);
    std::vector<double> deviations;
    for (double v : values) deviations.push_back(std::fabs(v - median));
    // With most runs equal the deviation is 0; a floor keeps a hair's difference from counting.
    const double yardstick = std::max(1.4826 * Median(deviations), kOutlierFloor * std::fabs(median));
    for (size_t i = 0; i < values.size(); ++i) {
        if (deviations[i] > kOutlierMads * yardstick) far.push_back(i);
    }
    return far;
}

}  // namespace fw::record
