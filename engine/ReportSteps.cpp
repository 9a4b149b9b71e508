// The report over a benchmark: begun at the start, a heading per pass, finished and saved at
// the end with the benchmark's record beside it.
#include "engine/BenchmarkEngine.h"
#include "engine/PassChain.h"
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

    const std::vector<std::string> folders = ReportFoldersOfPlan();
    const ReportSaveOutcome outcome =
        SaveReport(state_.ReportLines.Text(), folders, state_.StartTimeText, sys::WriteFileReplacing);
    reportPath_ = outcome.writtenPath;
    // The run record goes beside the report, under the same stem; without a report, what was
    // measured still goes where a report would have gone. Its files are flushed to the disk
    // while the page opens and the window pauses.
    std::string recordStem = outcome.writtenPath.empty() ? FirstUnusedReportPath(folders) : outcome.writtenPath;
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

std::vector<std::string> BenchmarkEngine::ReportFoldersOfPlan() const {
    return ReportFolders(ChosenReportFolder(plan_.resultsFolder, state_.GameDir), state_.GameDir + kResultsSubdir,
                         services_.exeFolder, sys::TempFolder());
}

std::string BenchmarkEngine::FirstUnusedReportPath(const std::vector<std::string>& folders) const {
    for (const std::string& folder : folders) {
        std::string path = UnusedReportPath(folder, state_.StartTimeText);
        if (!path.empty()) return path;
    }
    return std::string();
}

void BenchmarkEngine::KeepFinishedPasses() {
    // Only while the report of passes already read waits for its end: once it is finished, the
    // record is written with it.
    if (!running_ || !reportStarted_ || lastBenchmark_.passes.empty() || !plan_.writeRunRecord) return;
    lastBenchmark_.ended = services_.clock->Now();
    lastBenchmark_.stopped = kWindowClosedText;
    const std::string stem = FirstUnusedReportPath(ReportFoldersOfPlan());
    // Nobody is left to be told of a failure: the window is closing.
    if (!stem.empty()) RunRecordWriter(stem, lastBenchmark_, sys::WriteFileReplacing).Failures();
}

}  // namespace fw
