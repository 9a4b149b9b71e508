// The passes' logs: cleared at the start, read after each pass into the report and the record.
#include <new>

#include "engine/BenchmarkEngine.h"
#include "game/GameFiles.h"
#include "results/LogReader.h"
#include "sys/Files.h"

namespace fw {

void BenchmarkEngine::ClearGameLogs() {
    fw::ClearGameLogs(state_.GameDir);
    state_.LogsCleared = true;
}

void BenchmarkEngine::AddNote(const std::string& note) {
    for (const std::string& earlier : benchmarkNotes_) {
        if (earlier == note) return;
    }
    benchmarkNotes_.push_back(note);
}

void BenchmarkEngine::ReadPassResults() {
    const std::string logPath = state_.GameDir + kFrameRateLogName;
    const DemoTicks& ticked = plan_.demos;

    // A run ended at the time limit logged nothing and takes no block.
    KnownMissing missing{};
    const std::vector<sys::ProcessLauncher::Child> runs = services_.launcher->Children();
    const std::vector<size_t> endedRuns = services_.launcher->EndedChildren();
    runsEnded_ += static_cast<int>(endedRuns.size());
    const DemoTicks ended = DemosOfRuns(endedRuns, ticked);
    for (size_t i = 0; i < kDemoCount; ++i) {
        if (ended[i]) missing[i] = RunEndedAfter(gameRunLimitSeconds_);
    }
    // A crashed run that logged its block before it fell keeps its figure (a crash on the way
    // out); one that did not says it crashed.
    KnownMissing crashed{};
    for (size_t run = 0; run < runs.size(); ++run) {
        if (!runs[run].crashed || runs[run].endedAtLimit) continue;
        ++runsCrashed_;
        const DemoTicks demo = DemosOfRuns({run}, ticked);
        for (size_t i = 0; i < kDemoCount; ++i) {
            if (demo[i]) crashed[i] = GameCrashed(runs[run].exitCode);
        }
    }

    // Only what the game added during this pass: a log that could not be deleted still holds
    // the blocks of earlier passes. A missing log just holds nothing.
    sys::TextLines logLines;
    std::string bytes;
    sys::Status read = sys::ReadFileFrom(logPath, passLogOffset_, kMaxLogBytes, bytes);
    std::optional<OwnLines> own;
    if (read) {
        try {
            logLines.SetText(bytes);
            std::vector<RunSpan> spans;
            for (const auto& run : runs) spans.push_back({run.fileSizeAtStart, run.fileSizeAtEnd});
            own = SplitByRun(bytes, passLogOffset_, spans, ticked, !plan_.customDemoPath.empty() && plan_.customDemoTicked);
        } catch (const std::bad_alloc&) {
            logLines.Clear();
            own.reset();
            read = sys::Status::Failed("Cannot read " + logPath + ": there is not enough memory for its lines");
        }
    }
    bytes = std::string();
    if (!read && sys::FileExists(logPath)) {
        const NoResult why = LogNotRead(read.message());
        for (size_t i = 0; i < kDemoCount; ++i) {
            if (ticked[i] && !missing[i]) missing[i] = why;
        }
        AddNote(read.message());
        logUnread_ = true;
    }

    // Without each run's own lines a crashed run could take a later run's block of its map.
    if (!own) {
        for (size_t i = 0; i < kDemoCount; ++i) {
            if (crashed[i] && !missing[i]) missing[i] = crashed[i];
        }
    }
    std::vector<record::DemoResult> results =
        AppendPassResults(logLines, ticked, missing, state_.ReportLines, own ? &*own : nullptr, &crashed);
    if (startedPass_) {
        record::Pass pass = *startedPass_;
        pass.results = std::move(results);
        pass.end = services_.clock->Now();
        lastBenchmark_.passes.push_back(std::move(pass));
        startedPass_.reset();
        listener_.PassRead(lastBenchmark_.passes.back());
    }

    if (sys::FileExists(logPath)) {
        if (sys::Status removed = sys::RemoveFile(logPath); !removed) {
            logKept_ = true;
            AddNote(removed.message() + ". Each later pass read only what the game added to the log during it.");
        }
    }
}

}  // namespace fw
