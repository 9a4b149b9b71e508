#include "record/ExactMean.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace fw::record {

namespace {

// value = digits x 10^exponent, digits without sign.
struct Decimal {
    bool negative = false;
    std::uint64_t digits = 0;
    int exponent = 0;
};

// The shortest decimal text that reads back as value. A value that has one of 15 digits or fewer
// rounds to it at 15 digits (a double holds 15.9), so that text with its trailing zeros dropped
// is the shortest; else 16 digits, else 17, which always read back. printf rather than
// std::to_chars, whose tables for every floating type weigh about 190 KB in the program.
std::optional<Decimal> DecimalOf(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    char text[64];
    int length = 0;
    for (int decimals = 14; decimals <= 16; ++decimals) {
        length = std::snprintf(text, sizeof text, "%.*e", decimals, value);
        if (length <= 0 || length >= static_cast<int>(sizeof text)) return std::nullopt;
        if (std::strtod(text, nullptr) == value) break;
    }
    const char* end = text + length;
    Decimal d;
    const char* p = text;
    if (*p == '-') d.negative = true, ++p;
    int significant = 0;
    bool dot = false;
    const char* e = std::find(p, static_cast<const char*>(end), 'e');
    while (e - p > 1 && e[-1] == '0') --e;  // trailing zeros of the digits
    for (; p != e; ++p) {
        if (*p == '.') {
            dot = true;
            continue;
        }
        if (++significant > 18) return std::nullopt;
        d.digits = d.digits * 10 + static_cast<std::uint64_t>(*p - '0');
        if (dot) --d.exponent;
    }
    p = std::find(p, static_cast<const char*>(end), 'e');
    if (p != end) d.exponent += std::atoi(p + 1);
    return d;
}

bool MulChecked(std::int64_t a, std::int64_t b, std::int64_t& out) { return !__builtin_mul_overflow(a, b, &out); }
bool AddChecked(std::int64_t a, std::int64_t b, std::int64_t& out) { return !__builtin_add_overflow(a, b, &out); }

MeanAndSpread SumOfDoubles(const std::vector<double>& values) {
    MeanAndSpread m;
    double sum = 0;
    for (double v : values) sum += v;
    m.mean = sum / static_cast<double>(values.size());
    if (values.size() > 1) {
        double squares = 0;
        for (double v : values) squares += (v - m.mean) * (v - m.mean);
        m.stddev = std::sqrt(squares / static_cast<double>(values.size() - 1));
    }
    return m;
}

}  // namespace

MeanAndSpread ExactMeanAndSpread(const std::vector<double>& values) {
    if (values.empty()) return {};
    // Equal values (one among them) are their own mean, with no spread: the common case of a
    // record of one benchmark costs no decimals.
    if (std::all_of(values.begin(), values.end(), [&](double v) { return v == values.front(); })) {
        return {values.front(), 0};
    }
    std::vector<Decimal> decimals;
    decimals.reserve(values.size());
    int scale = 0;  // decimals after the point that every value fits in
    for (double v : values) {
        const std::optional<Decimal> d = DecimalOf(v);
        if (!d || d->exponent < -18 || d->exponent > 18) return SumOfDoubles(values);
        scale = std::max(scale, -d->exponent);
        decimals.push_back(*d);
    }
    // Every value as a whole number of 10^-scale, and their sum, all exact.
    std::vector<std::int64_t> scaled;
    scaled.reserve(values.size());
    std::int64_t sum = 0;
    for (const Decimal& d : decimals) {
        if (d.digits > static_cast<std::uint64_t>(INT64_MAX)) return SumOfDoubles(values);
        std::int64_t x = static_cast<std::int64_t>(d.digits);
        for (int i = d.exponent + scale; i > 0; --i) {
            if (!MulChecked(x, 10, x)) return SumOfDoubles(values);
        }
        if (d.negative) x = -x;
        if (!AddChecked(sum, x, sum)) return SumOfDoubles(values);
        scaled.push_back(x);
    }
    const std::int64_t n = static_cast<std::int64_t>(values.size());

    // The mean sum / n / 10^scale as a decimal text, read back by strtod: the nearest double.
    const std::uint64_t magnitude = sum < 0 ? 0 - static_cast<std::uint64_t>(sum) : static_cast<std::uint64_t>(sum);
    const std::uint64_t whole = magnitude / static_cast<std::uint64_t>(n);
    std::uint64_t rest = magnitude % static_cast<std::uint64_t>(n);
    std::string text = (sum < 0 ? "-" : "") + std::to_string(whole) + ".";
    for (int i = 0; i < 24; ++i) {
        rest *= 10;
        text += static_cast<char>('0' + rest / static_cast<std::uint64_t>(n));
        rest %= static_cast<std::uint64_t>(n);
    }
    text += "e-" + std::to_string(scale);
    MeanAndSpread m;
    m.mean = std::strtod(text.c_str(), nullptr);

    if (n > 1) {
        // Deviations n x value - sum are whole numbers: equal values give exactly 0.
        long double squares = 0;
        for (std::int64_t x : scaled) {
            std::int64_t deviation = 0;
            if (!MulChecked(x, n, deviation) || __builtin_sub_overflow(deviation, sum, &deviation)) {
                m.stddev = SumOfDoubles(values).stddev;
                return m;
            }
            squares += static_cast<long double>(deviation) * static_cast<long double>(deviation);
        }
        const long double variance = squares / (static_cast<long double>(n) * n * (n - 1));
        m.stddev = static_cast<double>(std::sqrt(variance) / std::pow(10.0L, scale));
    }
    return m;
}

}  // namespace fw::record
