// Student's t distribution for the intervals and tests of the frame rates: the 95 % confidence
// interval of a mean, and Welch's test of two means with unequal spreads.
#pragma once

#include <optional>

namespace fw::record {

// P(T <= t) for Student's t with `df` degrees of freedom (df > 0, not necessarily whole).
double StudentTCdf(double t, double df);

// The t with P(T <= t) = p, for 0.5 <= p < 1: StudentTQuantile(0.975, 4) is 2.776...
double StudentTQuantile(double p, double df);

// An estimate with its uncertainty: a mean and the variance of that mean (s^2 / n for a mean of
// n runs), with the degrees of freedom behind it (n - 1).
struct Estimate {
    double value = 0;
    double variance = 0;
    double df = 0;
};
inline constexpr double kConfidence = 0.95;

// Half the width of the two-sided 95 % interval; none without degrees of freedom.
std::optional<double> HalfInterval(const Estimate& e);

// Welch's two-sided test of two estimates (the Welch-Satterthwaite degrees of freedom): the
// probability of a difference at least this large were both the same. None when either has
// no degrees of freedom. With no spread in either, 1 for equal values and 0 for unequal ones.
std::optional<double> WelchP(const Estimate& a, const Estimate& b);
inline constexpr double kSignificance = 0.05;

// The same test's verdict, WelchP < kSignificance, by the critical value of t instead of the
// probability (its degrees of freedom rounded down to a hundredth, a hair to the cautious side),
// each worked out once: the pages ask it of every pair of neighbours. None as WelchP.
std::optional<bool> WelchDiffers(const Estimate& a, const Estimate& b);

}  // namespace fw::record
