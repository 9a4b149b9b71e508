// One resolution's bar chart as inline SVG: a group of bars per demo, one bar per record in the
// fixed colour order, its value written on it, ±1 standard deviation as an error bar where a
// record holds several runs, and a cross with "no result" where a record has no figure.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "compare/CompareFigures.h"

namespace fw::compare {

// The records' colours, in order: twelve that tell apart. Past them the colours come again with a
// second cue, a pattern of white stripes (then dots, then crossed stripes) over the colour.
inline constexpr std::array<const char*, 12> kRecordColours = {
    "#0072b2", "#e69f00", "#009e73", "#cc79a7", "#56b4e9", "#d55e00",
    "#8c6d31", "#666666", "#332288", "#882255", "#999933", "#000000"};
inline constexpr size_t kRecordCues = 4;  // plain, stripes, dots, crossed stripes
const char* RecordColour(size_t index);
size_t RecordCue(size_t index);  // 0: plain colour
// What a bar of the record is filled with: its colour, or its pattern ("url(#cue...)").
std::string RecordFill(size_t index);
// The CSS background of the record's key in the page's list: the same colour and cue.
std::string RecordKeyBackground(size_t index);
// The patterns, once per page, in an SVG of no size; empty when no record has a cue.
std::string RecordPatternsSvg(size_t records);

// Bars are <rect class="bar r<record number>"> whose height is in proportion to the frame rate.
// A bar's value is written across its top where it fits in the bar's slot, else upwards where
// the slot is wide enough for a line of text, else not at all (the table holds it): so no value
// ever overlaps another or a bar. Values are <text class="value">.
std::string BarChartSvg(const ResolutionFigures& figures, const std::vector<std::string>& recordNames);

}  // namespace fw::compare
