/*
 * Reduces a logged figure line to one frame rate by stripping the unit and splitting at slashes.
 */
#include "record/Fps.h"

#include "text/Text.h"

namespace fw::record {

namespace {

std::optional<double> Number(std::string_view s) { return text::PlainDecimal(text::Trim(s)); }

}  // namespace

std::optional<double> FpsOfFigure(std::string_view figure) {
    std::string_view s = text::Trim(figure);
    if (s.size() >= 3 && text::EqualsIgnoreAsciiCase(s.substr(s.size() - 3), "fps")) {
        s = text::Trim(s.substr(0, s.size() - 3));
    }
    const size_t first = s.find('/');
    if (first == std::string_view::npos) return Number(s);
    const size_t second = s.find('/', first + 1);
    // Exactly two slashes are required; "45.2 / 61.5" has no middle value and gives nothing.
    if (second == std::string_view::npos || s.find('/', second + 1) != std::string_view::npos) return std::nullopt;
    const auto low = Number(s.substr(0, first));
    const auto average = Number(s.substr(first + 1, second - first - 1));
    const auto high = Number(s.substr(second + 1));
    // The outer numbers are parsed only as a check: "x / 61.5 / 80.1" is rejected although its
    // middle part is readable.
    if (!low || !average || !high) return std::nullopt;
    return average;
}

}  // namespace fw::record
