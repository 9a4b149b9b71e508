/*
 * Flattens a run record into CSV lines by walking its runs, passes and results, so a pass without
 * results adds no line. Texts go through the cell rules, which choose between bare, quoted and
 * apostrophe forms, while numbers skip them and are printed by the JSON library.
 */
#include "record/RecordCsv.h"

#include <nlohmann/json.hpp>

namespace fw::record {

namespace {

// `lead` and the text in quotes, inner quotes doubled.
std::string Quoted(std::string_view lead, std::string_view text) {
    std::string quoted = "\"" + std::string(lead);
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    return Quoted("", text);
}

std::string CsvTextCell(std::string_view text) {
    constexpr std::string_view kFormulaStarts = "=+-@";
    // The empty test comes first because front() of an empty view is undefined.
    if (!text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos) return Quoted("'", text);
    return CsvField(text);
}

std::string NumberText(double value) { return nlohmann::json(value).dump(); }

std::string OptionalNumberText(std::optional<double> value) { return value ? NumberText(*value) : std::string(); }

std::string RecordCsvText(const RunRecord& record) {
    std::string csv = std::string(kCsvHeader) + "\r\n";
    const Settings& s = record.settings;
    for (const Run& run : record.runs) {
        for (const PassRecord& pass : run.passes) {
            for (const Result& r : pass.results) {
                // The order here and in the numbers below must match kCsvHeader: eight texts, then
                // four numbers. A result without a figure still gets an empty cell, which keeps
                // the columns aligned.
                const std::string texts[] = {run.started, s.renderer, s.detail, pass.resolution,
                                             r.demo,      r.map,      r.kind,   r.figure.value_or("")};
                for (const std::string& text : texts) csv += CsvTextCell(text) + ',';
                csv += OptionalNumberText(r.fps) + ',' + OptionalNumberText(r.minFps) + ',' +
                       OptionalNumberText(r.maxFps) + ',' + OptionalNumberText(r.score) + "\r\n";
            }
        }
    }
    return csv;
}

}  // namespace fw::record
