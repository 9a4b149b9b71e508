// The report over a benchmark: begun at the start, a heading per pass, finished and saved at
// the end with the benchmark's record beside it.
#include "engine/BenchmarkEngine.h"
#include "game/GameFiles.h"
#include "game/Renderers.h"
#include "results/Report.h"
#include "results/RunRecordFiles.h"
#include "sys/Files.h"

namespace fw {

namespace {
constexpr unsigned kAfterOpenPauseMs = 500;
}  // namespace

void BenchmarkEngine::StartReport() {
    state_.ReportLines.Clear();
    AppendReportOpening(state_.ReportLines, state_.StartStamp);
}

void BenchmarkEngine::AddPassHeading(int resolutionIndex) {
    const bool rendererChosen = plan_.renderer >= 0 && plan_.renderer < static_cast<int>(kRendererCount);
    const char* rendererText = rendererChosen ? kRenderers[static_cast<size_t>(plan_.renderer)].itemText : "";
    AppendReportPassHeading(state_.ReportLines, resolutionIndex, state_.QualityLabel, rendererText);
}

void BenchmarkEngine::FinishReport() {
    lastBenchmark_.ended = services_.clock->Now();
    AppendReportClosing(state_.ReportLines);

    const std::vector<std::string> folders =
        ReportFolders(ChosenReportFolder(plan_.resultsFolder, state_.GameDir), state_.GameDir + kResultsSubdir,
                      services_.exeFolder, sys::TempFolder());
    const ReportSaveOutcome outcome =
        SaveReport(state_.ReportLines.Text(), folders, state_.StartTimeText, sys::WriteFileReplacing);
    reportPath_ = outcome.writtenPath;
    // The run record goes beside the report, under the same stem; without a report, what was
    // measured still goes where a report would have gone. Its files are flushed to the disk
    // while the page opens and the window pauses.
    std::string recordStem = outcome.writtenPath;
    for (size_t i = 0; recordStem.empty() && i < folders.size(); ++i) {
        recordStem = UnusedReportPath(folders[i], state_.StartTimeText);
    }
    if (!plan_.writeRunRecord) recordStem.clear();
    RunRecordWriter record(recordStem, lastBenchmark_, sys::WriteFileReplacing);

    // Told before the page opens, so the message is not hidden behind the browser; a record
    // that failed as well is told in the same message, and where it went when the report is lost.
    if (!outcome.failures.empty()) {
        std::string message = ReportSaveMessage(outcome);
        if (!record.Failures().empty()) {
            message += "\n\n" + RecordSaveMessage(record.Failures(), outcome.writtenPath);
        } else if (outcome.writtenPath.empty() && !recordStem.empty()) {
            message += "\n\n" + std::string(kRecordSavedAloneText) + "\n" + StemSiblingPath(recordStem, kRecordJsonExtension);
        }
        listener_.Message(message);
    }
    if (!outcome.writtenPath.empty()) listener_.ReportSaved(outcome.writtenPath);
    services_.pause(kAfterOpenPauseMs);
    if (outcome.failures.empty() && !record.Failures().empty()) {
        listener_.Message(RecordSaveMessage(record.Failures(), outcome.writtenPath));
    }
}

}  // namespace fw
