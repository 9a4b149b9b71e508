#include "results/RunRecordFiles.h"

#include "record/FromBenchmark.h"
#include "record/RecordCsv.h"
#include "record/RecordJson.h"
#include "sys/FileVersion.h"
#include "sys/SystemFacts.h"

namespace fw {

namespace {
// The program each line of the launch script runs.
constexpr const char* kGameExecutableName = "UT2004.exe";
}  // namespace

void NoteMachineFacts(record::Benchmark& benchmark, const std::string& gameDir, const std::string& systemDir) {
    benchmark.system = sys::ReadSystemFacts();
    benchmark.gameFolder = gameDir;
    benchmark.gameVersion = sys::FileVersion(systemDir + kGameExecutableName);
}

std::vector<std::string> SaveRunRecord(const std::string& reportPath, const record::Benchmark& benchmark,
                                       const ReportWriter& write) {
    const record::RunRecord record = record::RecordOfBenchmarks({benchmark});
    std::vector<std::string> failures;
    const std::pair<const char*, std::string> files[] = {
        {kRecordJsonExtension, record::RecordJsonText(record)},
        {kRecordCsvExtension, record::RecordCsvText(record)},
    };
    for (const auto& [extension, bytes] : files) {
        if (sys::Status s = write(StemSiblingPath(reportPath, extension), bytes); !s) failures.push_back(s.message());
    }
    return failures;
}

std::string RecordSaveMessage(const std::vector<std::string>& failures, const std::string& reportPath) {
    std::string text = kRecordNotSavedText;
    text += "\n";
    for (const auto& failure : failures) text += "\n" + failure;
    if (!reportPath.empty()) text += std::string("\n\n") + kRecordReportSavedText + "\n" + reportPath;
    return text;
}

}  // namespace fw
