// The comparison page of run records: one self-contained HTML5 page (UTF-8, inline CSS and
// SVG, no script, nothing fetched), in one of two views.
//   grouped: the records with their colours; per resolution a bar chart and a table of the frame
//            rates with the change against the first record. Records are named by their files.
//   ranking: per resolution an overall ranking (geometric means), then per demo a ranking of the
//            records, fastest first. Records are named by their labels (Labels.h).
// Then the records' settings and system facts: side by side, those that differ marked, or for
// more than 4 records a row per record with a column per fact that differs.
#pragma once

#include <string>
#include <vector>

#include "compare/CompareFigures.h"

namespace fw::compare {

enum class View {
    kAuto,     // ranking from kRankingFrom records on, else grouped
    kGrouped,
    kRanking,
};
inline constexpr size_t kRankingFrom = 5;

struct PageOptions {
    View view = View::kAuto;
    std::vector<std::string> passedOver;  // names of the files that were no usable records
};

std::string ComparePage(const std::vector<LoadedRecord>& records, const PageOptions& options = {});

}  // namespace fw::compare
