// Small pieces of the comparison page's text: escaping and number formats.
#pragma once

#include <string>
#include <string_view>

namespace fw::compare {

// Safe in text and in quoted attributes: & < > " ' become references.
std::string Escape(std::string_view text);

// A number with `decimals` digits after the dot (always a dot, whatever the locale).
std::string Fixed(double value, int decimals);

// "+12.3 %", "-4.0 %", "0.0 %"
std::string PercentChange(double percent);

}  // namespace fw::compare
