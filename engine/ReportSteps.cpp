// The report over a benchmark, made from its record at the end and saved with the record beside it.
#include "engine/ReportSteps.h"

#include "engine/BenchmarkEngine.h"
#include "engine/EngineTexts.h"
#include "results/RunRecordFiles.h"
#include "sys/CodePages.h"
#include "sys/Files.h"

namespace fw {

namespace {
constexpr unsigned kAfterOpenPauseMs = 500;
}  // namespace

std::string SaveReportAndRecord(const record::Benchmark& benchmark, const ReportPlace& place, bool writeRecord,
                                BenchmarkListener& listener, const std::function<void(unsigned ms)>& pause) {
    const std::string report = ReportOf(benchmark, sys::AnsiCodePageName()).Text();
    const ReportSaveOutcome outcome = SaveReport(report, place.folders, place.startTimeText, sys::WriteFileReplacing);
    // The run record goes beside the report, under the same stem; without a report, what was
    // measured still goes where a report would have gone. Its files are flushed to the disk
    // while the page opens and the window pauses.
    std::string recordStem = outcome.writtenPath.empty() ? place.FirstUnusedPath() : outcome.writtenPath;
    if (!writeRecord) recordStem.clear();
    RunRecordWriter record(recordStem, benchmark, sys::WriteFileReplacing);

    // Told before the page opens, so the message is not hidden behind the browser; a record
    // that failed as well is told in the same message, and where it went when the report is lost.
    if (!outcome.failures.empty()) {
        std::string message = ReportSaveMessage(outcome);
        if (!record.Failures().empty()) {
            message += "\n\n" + RecordSaveMessage(record.Failures(), outcome.writtenPath);
        } else if (outcome.writtenPath.empty() && !recordStem.empty()) {
            message += "\n\n" + std::string(kRecordSavedAloneText) + "\n" + StemSiblingPath(recordStem, kRecordJsonExtension);
        }
        listener.Message(message);
    }
    if (!outcome.writtenPath.empty()) listener.ReportSaved(outcome.writtenPath);
    pause(kAfterOpenPauseMs);
    if (outcome.failures.empty() && !record.Failures().empty()) {
        listener.Message(RecordSaveMessage(record.Failures(), outcome.writtenPath));
    }
    return outcome.writtenPath;
}

void BenchmarkEngine::FinishReport() {
    lastBenchmark_.ended = services_.clock->Now();
    reportPath_ =
        SaveReportAndRecord(lastBenchmark_, ReportPlaceOfPlan(), plan_.writeRunRecord, listener_, services_.pause);
}

ReportPlace BenchmarkEngine::ReportPlaceOfPlan() const {
    return ReportPlaceFor(plan_.resultsFolder, state_.game.root, services_.exeFolder, state_.StartTimeText);
}

void BenchmarkEngine::KeepFinishedPasses() {
    // Only while the report of passes already read waits for its end: once it is finished, the
    // record is written with it.
    if (!InPasses() || lastBenchmark_.passes.empty() || !plan_.writeRunRecord) return;
    lastBenchmark_.ended = services_.clock->Now();
    lastBenchmark_.stopped = kWindowClosedText;
    const std::string stem = ReportPlaceOfPlan().FirstUnusedPath();
    // Nobody is left to be told of a failure: the window is closing.
    if (!stem.empty()) RunRecordWriter(stem, lastBenchmark_, sys::WriteFileReplacing).Failures();
}

}  // namespace fw
