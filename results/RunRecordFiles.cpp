/*
 * Pairs the record's JSON and CSV texts with paths beside the report and has background work write
 * them, collecting what fails. The texts are made before that work starts, so it never reads the
 * benchmark itself.
 */
#include "results/RunRecordFiles.h"

#include "record/FromBenchmark.h"
#include "record/RecordCsv.h"
#include "record/RecordJson.h"

namespace fw {

std::vector<RecordFile> RunRecordFiles(const std::string& reportPath, const record::RunRecord& record) {
    return {{StemSiblingPath(reportPath, kRecordJsonExtension), record::RecordJsonText(record)},
            {StemSiblingPath(reportPath, kRecordCsvExtension), record::RecordCsvText(record)}};
}

std::vector<RecordFile> RunRecordFiles(const std::string& reportPath, const record::Benchmark& benchmark) {
    return RunRecordFiles(reportPath, record::RecordOfBenchmarks({benchmark}));
}

RunRecordWriter::RunRecordWriter(const std::string& reportPath, const record::Benchmark& benchmark,
                                 ReportWriter write)
    : write_(std::move(write)) {
    if (reportPath.empty()) return;
    files_ = RunRecordFiles(reportPath, benchmark);
    // The work holds `this`, so the writer must stay at its address until the work is done.
    work_ = std::make_unique<sys::BackgroundWork>([this] {
        for (const RecordFile& file : files_) {
            // A failed JSON write is noted and the CSV is still tried.
            if (sys::Status s = write_(file.path, file.bytes); !s) failures_.push_back(s.message());
        }
    });
}

const std::vector<std::string>& RunRecordWriter::Failures() {
    // The work appends to failures_ without a lock, so the list may be read only after this wait.
    if (work_) work_->Wait();
    return failures_;
}

std::string RecordSaveMessage(const std::vector<std::string>& failures, const std::string& reportPath) {
    std::string text = kRecordNotSavedText;
    text += "\n";
    for (const auto& failure : failures) text += "\n" + failure;
    if (!reportPath.empty()) text += std::string("\n\n") + kRecordReportSavedText + "\n" + reportPath;
    return text;
}

}  // namespace fw
