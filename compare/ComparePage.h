// The comparison page of run records: one self-contained HTML5 page (UTF-8, inline CSS and
// SVG, no script, nothing fetched). From the top: the records with their colours; per
// resolution a bar chart and a table of the frame rates with the change against the first
// record; then the records' settings and system facts side by side, those that differ marked.
#pragma once

#include <string>
#include <vector>

#include "compare/CompareFigures.h"

namespace fw::compare {

std::string ComparePage(const std::vector<LoadedRecord>& records);

}  // namespace fw::compare
