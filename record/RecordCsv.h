// A run record as CSV for spreadsheets (RFC 4180, UTF-8, CR LF): a header line, then one row per
// demo and pass of every run; fps is the game's average frame rate, min_fps and max_fps its lowest
// and highest, score its score, each empty where the game gave none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "record/RunRecord.h"

namespace fw::record {

inline constexpr const char* kCsvHeader = "started,renderer,detail,resolution,demo,map,kind,figure,fps,min_fps,max_fps,score";

// The run's start stands in each row, so the rows of one benchmark group together.
std::string RecordCsvText(const RunRecord& record);

// A field as RFC 4180 wants it: quoted when it holds a comma, a quote, CR or LF, inner quotes doubled.
std::string CsvField(std::string_view text);

// A text cell (every column but the numbers): a CsvField, except that a text a spreadsheet would
// take for a formula (it begins with =, +, - or @) gets an apostrophe in front, inside quotes,
// so that it shows as the text it is: "-3" becomes "'-3" (quotes included).
std::string CsvTextCell(std::string_view text);

// A number as the JSON record writes it (shortest text that reads back the same).
std::string NumberText(double value);
std::string OptionalNumberText(std::optional<double> value);  // empty when none

}  // namespace fw::record
