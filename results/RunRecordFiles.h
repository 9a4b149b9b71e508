// The run record of a benchmark, written beside its report: the same folder and stem, as JSON
// and CSV (result_<time>_.json, result_<time>_.csv), each replaced whole like the report.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "record/Benchmark.h"
#include "record/RunRecord.h"
#include "results/Report.h"
#include "sys/BackgroundWork.h"

namespace fw {

inline constexpr const char* kRecordJsonExtension = ".json";
inline constexpr const char* kRecordCsvExtension = ".csv";

struct RecordFile {
    std::string path;
    std::string bytes;
};
// The record's files for the report at `reportPath`: their paths and their bytes.
std::vector<RecordFile> RunRecordFiles(const std::string& reportPath, const record::RunRecord& record);
// The same for the record of one benchmark.
std::vector<RecordFile> RunRecordFiles(const std::string& reportPath, const record::Benchmark& benchmark);

// Writes a run record's files on a thread of its own: each write flushes the file to the disk,
// and the end of a benchmark need not wait for that. The bytes are made at once, from the
// benchmark as it is now; an empty report path writes nothing.
class RunRecordWriter {
public:
    RunRecordWriter(const std::string& reportPath, const record::Benchmark& benchmark, ReportWriter write);
    // Each failed write with its path and the system's reason; waits until the writes are done.
    const std::vector<std::string>& Failures();

private:
    std::vector<RecordFile> files_;
    ReportWriter write_;
    std::vector<std::string> failures_;
    std::unique_ptr<sys::BackgroundWork> work_;  // last: it goes, waiting, before what it uses
};

inline constexpr const char* kRecordNotSavedText = "The run record could not be saved:";
inline constexpr const char* kRecordReportSavedText = "The report itself was saved as:";
inline constexpr const char* kRecordSavedAloneText = "The run record of what was measured was saved as:";

// The message for the user after a record save with failures; the report's path when it has one.
std::string RecordSaveMessage(const std::vector<std::string>& failures, const std::string& reportPath);

}  // namespace fw
