/*
 * Fits a line through the figures by run index and reports a drift only if its fall is both large
 * enough and significant.
 */
#include "record/Drift.h"

#include <cmath>

#include "record/StudentT.h"

namespace fw::record {

std::optional<Drift> FallingDrift(const std::vector<double>& y) {
    const size_t n = y.size();
    if (n < 3) return std::nullopt;
    double meanX = (static_cast<double>(n) - 1) / 2;
    double meanY = 0;
    for (double v : y) meanY += v;
    meanY /= static_cast<double>(n);
    double sxx = 0;
    double sxy = 0;
    for (size_t i = 0; i < n; ++i) {
        const double dx = static_cast<double>(i) - meanX;
        sxx += dx * dx;
        sxy += dx * (y[i] - meanY);
    }
    const double slope = sxy / sxx;
    // The negated test also turns away a NaN slope.
    if (!(slope < 0) || meanY <= 0) return std::nullopt;
    // For 60, 59, 58 the slope is -1 and the fitted fall 2, well over 0.59, 1 % of the mean.
    if (-slope * static_cast<double>(n - 1) < kDriftLeastFall * meanY) return std::nullopt;
    double residuals = 0;
    for (size_t i = 0; i < n; ++i) {
        const double r = y[i] - (meanY + slope * (static_cast<double>(i) - meanX));
        residuals += r * r;
    }
    const double df = static_cast<double>(n - 2);
    const double standardError = std::sqrt(residuals / df / sxx);
    // Points exactly on the line leave no residual, so p is set to 0 without dividing by zero.
    const double p = standardError == 0 ? 0.0 : StudentTCdf(slope / standardError, df);
    if (p >= kSignificance) return std::nullopt;
    return Drift{y.front(), y.back(), n, p};
}

}  // namespace fw::record
