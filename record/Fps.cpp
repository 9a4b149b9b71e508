#include "record/Fps.h"

#include <cstdlib>
#include <string>

namespace fw::record {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with at most one dot and at least one digit.
std::optional<double> Number(std::string_view s) {
    s = Trimmed(s);
    int digits = 0;
    int dots = 0;
    for (char c : s) {
        if (IsDigit(c)) {
            ++digits;
        } else if (c == '.') {
            ++dots;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || dots > 1) return std::nullopt;
    // Only digits and a dot are left, which every locale reads the same.
    return std::strtod(std::string(s).c_str(), nullptr);
}

}  // namespace

std::optional<double> FpsOfFigure(std::string_view figure) {
    std::string_view s = Trimmed(figure);
    if (s.size() >= 3) {
        const std::string_view unit = s.substr(s.size() - 3);
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(unit[0]) == 'f' && lower(unit[1]) == 'p' && lower(unit[2]) == 's') s = Trimmed(s.substr(0, s.size() - 3));
    }
    const size_t first = s.find('/');
    if (first == std::string_view::npos) return Number(s);
    const size_t second = s.find('/', first + 1);
    if (second == std::string_view::npos || s.find('/', second + 1) != std::string_view::npos) return std::nullopt;
    const auto low = Number(s.substr(0, first));
    const auto average = Number(s.substr(first + 1, second - first - 1));
    const auto high = Number(s.substr(second + 1));
    if (!low || !average || !high) return std::nullopt;
    return average;
}

}  // namespace fw::record
