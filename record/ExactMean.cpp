#include "record/ExactMean.h"

#include <algorithm>
#include <cfloat>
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

// Whether m x 10^-k reads back as value. Where doubles are reckoned in the x87's wider format
// (the 32-bit build) a quotient is rounded twice and may miss the nearest double by one, so the
// decimal is read back; elsewhere the quotient is that read already.
bool ReadsBack([[maybe_unused]] double m, [[maybe_unused]] int k, [[maybe_unused]] double value) {
#if FLT_EVAL_METHOD == 0
    return true;
#else
    char text[32];
    std::snprintf(text, sizeof text, "%.0fe-%d", m, k);
    return std::strtod(text, nullptr) == value;
#endif
}

// The shortest decimal that reads back as value: the digits std::to_chars writes (whose tables
// for every floating type would weigh about 190 KB in the program). A figure of up to 15 digits
// is found at once: m / 10^k, both exact doubles, is the double nearest the decimal m x 10^-k,
// so the first k at which it gives value back is the shortest. Else printf tries 15 significant
// digits (the shortest of a value that has one of 15 or fewer, trailing zeros dropped), 16, 17.
std::optional<Decimal> DecimalOf(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    Decimal d;
    d.negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    double power = 1;
    for (int k = 0; k <= 18; ++k, power *= 10) {
        const double m = std::nearbyint(magnitude * power);
        if (m >= 1e15) break;  // past 15 digits a quotient may round either way
        if (m / power == magnitude && ReadsBack(m, k, magnitude)) {
            d.digits = static_cast<std::uint64_t>(m);
            d.exponent = -k;
            return d;
        }
    }
    char text[64];
    int length = 0;
    for (int decimals = 14; decimals <= 16; ++decimals) {
        length = std::snprintf(text, sizeof text, "%.*e", decimals, magnitude);
        if (length <= 0 || length >= static_cast<int>(sizeof text)) return std::nullopt;
        if (std::strtod(text, nullptr) == magnitude) break;
    }
    // d.ddd...e+x: the digits without the dot and their trailing zeros; x less the digits after the dot.
    const char* e = std::find(text, text + length, 'e');
    const char* last = e;
    while (last[-1] == '0') --last;
    d.exponent = std::atoi(e + 1);
    bool afterDot = false;
    for (const char* p = text; p != last; ++p) {
        if (*p == '.') {
            afterDot = true;
            continue;
        }
        d.digits = d.digits * 10 + static_cast<std::uint64_t>(*p - '0');
        if (afterDot) --d.exponent;
    }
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
