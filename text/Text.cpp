#include "text/Text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace fw::text {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (;;) {
        const size_t at = text.find(separator);
        // When no separator is left, `at` is npos and substr takes the whole rest, so "a," gives
        // "a" and "", and an empty text gives one empty field.
        fields.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return fields;
        text.remove_prefix(at + 1);
    }
}

std::string_view Trim(std::string_view text, std::string_view blanks) {
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // A non-blank exists here, so the backward search can't fail.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

namespace {
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = LowerAscii(c);
    return lower;
}

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

std::optional<double> PlainDecimal(std::string_view text) {
    int digits = 0;
    int dots = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.') {
            ++dots;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || dots > 1) return std::nullopt;
    // strtod rather than std::from_chars, whose code for every floating type weighs about 40 KB
    // in the program; both read the nearest double. The text is digits and a dot only, so
    // strtod reads all of it.
    const std::string number(text);
    errno = 0;
    const double value = std::strtod(number.c_str(), nullptr);
    if (errno == ERANGE) return std::nullopt;
    return value;
}

std::optional<long long> Integer(std::string_view text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // from_chars stops quietly at the first character that doesn't fit, so "12x" is caught only by
    // comparing `last` with the end.
    if (text.empty() || error != std::errc() || last != end) return std::nullopt;
    return value;
}

std::string Fixed(double value, int decimals) {
    // The C library's printf rather than std::to_chars, whose tables for every floating type
    // weigh about 190 KB in the program; both round the exact binary value to nearest, ties to
    // even. Non-numbers are spelled as to_chars spells them.
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[400];  // room for the largest double in fixed notation
    const int n = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string out = n > 0 && n < static_cast<int>(sizeof buffer) ? std::string(buffer, static_cast<size_t>(n)) : std::string("?");
    if (!out.empty() && out.front() == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
    return out;
}

std::string DoubledBackslashes(std::string_view text) {
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '\\') out += '\\';
    }
    return out;
}

}  // namespace fw::text
