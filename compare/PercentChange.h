// A change between two figures as the comparison page writes it.
#pragma once

#include <string>

namespace fw::compare {

// "+12.3 %", "-4.0 %", "0.0 %"
std::string PercentChange(double percent);

}  // namespace fw::compare
