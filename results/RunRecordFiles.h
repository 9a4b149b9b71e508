// The run record of a benchmark, written beside its report: the same folder and stem, as JSON
// and CSV (result_<time>_.json, result_<time>_.csv), replaced whole like the report.
#pragma once

#include <string>
#include <vector>

#include "record/Benchmark.h"
#include "results/Report.h"

namespace fw {

inline constexpr const char* kRecordJsonExtension = ".json";
inline constexpr const char* kRecordCsvExtension = ".csv";

// Notes what the benchmark runs on: the machine, and the game's folder and its executable's
// file version.
void NoteMachineFacts(record::Benchmark& benchmark, const std::string& gameDir, const std::string& systemDir);

// Writes the record of `benchmark` beside the report at `reportPath`; both files are tried.
// Returns each failure with its path and the system's reason; none when both were written.
std::vector<std::string> SaveRunRecord(const std::string& reportPath, const record::Benchmark& benchmark,
                                       const ReportWriter& write);

inline constexpr const char* kRecordNotSavedText = "The run record could not be saved:";
inline constexpr const char* kRecordReportSavedText = "The report itself was saved as:";

// The message for the user after a record save with failures; the report's path when it has one.
std::string RecordSaveMessage(const std::vector<std::string>& failures, const std::string& reportPath);

}  // namespace fw
