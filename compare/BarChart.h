// One resolution's bar chart as inline SVG: a group of bars per demo, one bar per record in the
// fixed colour order, its value written on it, ±1 standard deviation as an error bar where a
// record holds several runs, and a cross with "no result" where a record has no figure.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "compare/CompareFigures.h"

namespace fw::compare {

// The records' colours, in order; more records than colours start again from the first.
inline constexpr std::array<const char*, 8> kRecordColours = {
    "#0072b2", "#e69f00", "#009e73", "#cc79a7", "#56b4e9", "#d55e00", "#8c6d31", "#666666"};
const char* RecordColour(size_t index);

// Bars are <rect class="bar r<record number>"> whose height is in proportion to the frame rate.
std::string BarChartSvg(const ResolutionFigures& figures, const std::vector<std::string>& recordNames);

}  // namespace fw::compare
