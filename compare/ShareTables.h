// Results as benchmarkers share them: tables ready to paste into a forum post (BBCode for phpBB
// boards), a Reddit or GitHub comment (Markdown) or a plain-text mail (columns aligned with
// blanks). Per resolution the demos are rows and the records columns; from kRankingFrom records
// on, a ranking of the records by their overall figure. Then a line per record's machine.
// Texts are UTF-8; records are named as the ranking and the CSV name them (Labels.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compare/CompareFigures.h"

namespace fw::compare {

enum class ShareFormat { kBbcode, kMarkdown, kText };

// "bbcode", "markdown" or "text"; nothing for any other word.
std::optional<ShareFormat> ShareFormatNamed(std::string_view word);

std::string ShareTables(const std::vector<LoadedRecord>& records, ShareFormat format);

// A record's machine in one line: display adapter, driver, processor, Windows (those it holds).
std::string MachineLine(const LoadedRecord& record);
// The line with the record's label before it, where the line does not begin with the label.
std::string MachineOf(const std::string& label, const LoadedRecord& record);

// A record's figure for a demo as the shared tables write it: "61.50", over several runs
// "61.50 +/- 0.41 (3 runs, 95 % CI 60.49 to 62.51)", then ", lowest 40.10" where the record
// holds the game's lowest frame rates; "no result" when there is none.
std::string ShareFigure(const Cell& cell);

}  // namespace fw::compare
