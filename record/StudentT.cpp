#include "record/StudentT.h"

#include <cmath>
#include <map>

namespace fw::record {

namespace {

// The regularized incomplete beta function I_x(a, b) by its continued fraction (modified Lentz),
// on the side of x where it converges fast.
double BetaFraction(double x, double a, double b) {
    constexpr double kTiny = 1e-300;
    constexpr double kEpsilon = 1e-15;
    double c = 1;
    double d = 1 - (a + b) * x / (a + 1);
    if (std::fabs(d) < kTiny) d = kTiny;
    d = 1 / d;
    double h = d;
    for (int m = 1; m <= 500; ++m) {
        const double m2 = 2.0 * m;
        double aa = m * (b - m) * x / ((a + m2 - 1) * (a + m2));
        d = 1 + aa * d;
        if (std::fabs(d) < kTiny) d = kTiny;
        c = 1 + aa / c;
        if (std::fabs(c) < kTiny) c = kTiny;
        d = 1 / d;
        h *= d * c;
        aa = -(a + m) * (a + b + m) * x / ((a + m2) * (a + m2 + 1));
        d = 1 + aa * d;
        if (std::fabs(d) < kTiny) d = kTiny;
        c = 1 + aa / c;
        if (std::fabs(c) < kTiny) c = kTiny;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1) < kEpsilon) break;
    }
    return h;
}

double IncompleteBeta(double x, double a, double b) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    const double front =
        std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x));
    if (x < (a + 1) / (a + b + 2)) return front * BetaFraction(x, a, b) / a;
    return 1 - front * BetaFraction(1 - x, b, a) / b;
}

}  // namespace

double StudentTCdf(double t, double df) {
    if (std::isinf(t)) return t > 0 ? 1 : 0;
    const double tail = 0.5 * IncompleteBeta(df / (df + t * t), df / 2, 0.5);
    return t > 0 ? 1 - tail : tail;
}

double StudentTQuantile(double p, double df) {
    // Bisection: the distribution function rises, and 1e6 lies beyond any quantile asked here.
    double low = 0;
    double high = 1e6;
    for (int i = 0; i < 200 && high - low > 1e-12 * std::max(1.0, low); ++i) {
        const double middle = (low + high) / 2;
        (StudentTCdf(middle, df) < p ? low : high) = middle;
    }
    return (low + high) / 2;
}

namespace {

// t(0.975, df), each worked out once: pages ask it for thousands of means of a few sizes.
double TwoSidedCritical(double df) {
    static std::map<double, double> quantiles;
    auto at = quantiles.find(df);
    if (at == quantiles.end()) at = quantiles.emplace(df, StudentTQuantile(1 - (1 - kConfidence) / 2, df)).first;
    return at->second;
}

struct WelchT {
    double t;
    double df;
};

// Welch-Satterthwaite; a side without spread adds no uncertainty and no degrees of freedom.
WelchT WelchOf(const Estimate& a, const Estimate& b) {
    const double variance = a.variance + b.variance;
    double denominator = 0;
    if (a.variance > 0) denominator += a.variance * a.variance / a.df;
    if (b.variance > 0) denominator += b.variance * b.variance / b.df;
    return {(a.value - b.value) / std::sqrt(variance), variance * variance / denominator};
}

}  // namespace

std::optional<double> HalfInterval(const Estimate& e) {
    if (!(e.df > 0)) return std::nullopt;
    if (e.variance == 0) return 0.0;
    return TwoSidedCritical(e.df) * std::sqrt(e.variance);
}

std::optional<bool> WelchDiffers(const Estimate& a, const Estimate& b) {
    if (!(a.df > 0) || !(b.df > 0)) return std::nullopt;
    if (a.variance + b.variance == 0) return a.value != b.value;
    const WelchT w = WelchOf(a, b);
    // Two-sided at 5 %: the same quantile as the 95 % interval.
    return std::fabs(w.t) >= TwoSidedCritical(std::floor(w.df * 100) / 100);
}

std::optional<double> WelchP(const Estimate& a, const Estimate& b) {
    if (!(a.df > 0) || !(b.df > 0)) return std::nullopt;
    if (a.variance + b.variance == 0) return a.value == b.value ? 1.0 : 0.0;
    const WelchT w = WelchOf(a, b);
    return 2 * (1 - StudentTCdf(std::fabs(w.t), w.df));
}

}  // namespace fw::record
