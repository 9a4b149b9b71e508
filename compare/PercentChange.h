// A change between two figures as the comparison page writes it.
#pragma once

#include <string>

namespace fw::compare {

// "+12.3 %", "-4.0 %"; a change that rounds to 0.0 % is "no change", never a loss.
std::string PercentChange(double percent);
inline constexpr const char* kNoChangeText = "no change";

}  // namespace fw::compare
