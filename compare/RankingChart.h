// A ranking as inline SVG: one horizontal bar per record, fastest first, its label at the left
// of the bar (cut with an ellipsis when too long), its value at the bar's end, the standard
// deviation as a whisker where the figure is over several runs, and records without a figure
// listed last with a cross and "no result".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "record/StudentT.h"

namespace fw::compare {

struct Ranked {
    size_t record = 0;             // its place among the records, from 0
    std::optional<double> value;   // none: no result
    std::optional<double> spread;  // the standard deviation, where the value is a mean of several runs
    size_t runs = 0;
    std::optional<double> low;     // the mean of the game's lowest frame rates: a mark on the bar
    std::optional<double> ciLow;   // the 95 % confidence interval of the value
    std::optional<double> ciHigh;
    std::optional<record::Estimate> estimate;  // for telling it from the one above (Welch at 5 %)
};

// Bars are <rect class="bar r<record number>"> of a width in proportion to the value; each row
// is a <g class="row"> (or "row missing") holding its rank, the label, the bar, its whisker, the
// lowest frame rate's mark (<line class="low">) and value. A record whose difference to the one
// above is within noise shares its rank, shown with "=", in a <g class="row tied">.
// `extraClass` is added to the svg element's class ("ranking").
std::string RankingChartSvg(std::vector<Ranked> entries, const std::vector<std::string>& labels,
                            const std::string& title, const std::string& extraClass = "");

}  // namespace fw::compare
