// Small text helpers that every room shares: splitting, trimming, ASCII letter case, and numbers
// read and written the same way whatever the C runtime's locale. Byte strings only; turning
// text into the system's wide form is sys/CodePages' job.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw::text {

// The fields between the separators, empty ones included: "a,,b" gives "a", "", "b".
std::vector<std::string_view> Split(std::string_view text, char separator);

// Without the blanks (by default space and tab) at either end.
std::string_view Trim(std::string_view text, std::string_view blanks = " \t");

// A-Z become a-z; every other byte stays as it is.
std::string LowerAscii(std::string_view text);
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b);

// The whole text as a decimal number: digits with at most one dot and at least one digit, no
// sign, no exponent. Nothing for anything else.
std::optional<double> PlainDecimal(std::string_view text);
// The whole text as a decimal integer (an optional minus sign, then digits); nothing for
// anything else or a number out of range.
std::optional<long long> Integer(std::string_view text);

// `value` with `decimals` digits after the dot; never "-0.0".
std::string Fixed(double value, int decimals);

// Every backslash doubled: how the game's command line wants paths relative to its folder.
std::string DoubledBackslashes(std::string_view text);

}  // namespace fw::text
