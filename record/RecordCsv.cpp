#include "record/RecordCsv.h"

#include <nlohmann/json.hpp>

namespace fw::record {

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string NumberText(double value) { return nlohmann::json(value).dump(); }

std::string RecordCsvText(const RunRecord& record) {
    std::string csv = std::string(kCsvHeader) + "\r\n";
    const Settings& s = record.settings;
    for (const Run& run : record.runs) {
        for (const PassRecord& pass : run.passes) {
            for (const Result& r : pass.results) {
                const std::string fields[] = {run.started, s.renderer, s.detail,  pass.resolution,
                                              r.demo,      r.map,      r.kind,    r.figure.value_or(""),
                                              r.fps ? NumberText(*r.fps) : std::string()};
                bool first = true;
                for (const std::string& field : fields) {
                    if (!first) csv += ',';
                    csv += CsvField(field);
                    first = false;
                }
                csv += "\r\n";
            }
        }
    }
    return csv;
}

}  // namespace fw::record
