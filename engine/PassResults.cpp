// The passes' logs: cleared at the start, read after each pass into the report and the record.
#include <algorithm>
#include <new>
#include <optional>

#include "engine/BenchmarkEngine.h"
#include "engine/GameRuns.h"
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

namespace {

// Each line's part of the log: its run's, or for a line no run was seen for, what lies between
// the runs before and after it. `logSize` is what the pass's log holds from its start on.
std::vector<RunSpan> SpansOfLines(const std::vector<sys::ProcessLauncher::Child>& runs,
                                  const std::vector<std::optional<size_t>>& runOfLine, std::uint64_t passLogStart,
                                  size_t logSize) {
    std::vector<RunSpan> spans;
    std::uint64_t previousEnd = passLogStart;
    for (size_t line = 0; line < runOfLine.size(); ++line) {
        if (runOfLine[line]) {
            const sys::ProcessLauncher::Child& run = runs[*runOfLine[line]];
            spans.push_back({run.fileSizeAtStart, run.fileSizeAtEnd});
            previousEnd = run.fileSizeAtEnd;
            continue;
        }
        std::uint64_t nextStart = passLogStart + logSize;
        for (size_t later = line + 1; later < runOfLine.size(); ++later) {
            if (runOfLine[later]) {
                nextStart = runs[*runOfLine[later]].fileSizeAtStart;
                break;
            }
        }
        spans.push_back({previousEnd, std::max(previousEnd, nextStart)});
        previousEnd = spans.back().end;
    }
    return spans;
}

}  // namespace

void BenchmarkEngine::ReadPassResults(bool cutShort) {
    const std::string logPath = state_.GameDir + kFrameRateLogName;
    const DemoTicks& ticked = plan_.demos;

    // Each line of the launch script with the game run that ran it, known by what the run was
    // asked to run. Without a tree of its own the launcher saw no runs, and the whole log is read.
    const std::vector<sys::ProcessLauncher::Child> runs = services_.launcher->Children();
    const bool runsKnown = services_.launcher->ChildrenKnown();
    const std::vector<std::optional<size_t>> runOfLine =
        runsKnown ? RunOfEachLine(runs, scriptLines_) : std::vector<std::optional<size_t>>();

    // A run ended at the time limit logged nothing and takes no block.
    KnownMissing missing{};
    // A crashed run that logged its block before it fell keeps its figure (a crash on the way
    // out); one that did not says it crashed. A line whose game never ran says so, unless its
    // block is found all the same (a run the launcher could not see).
    KnownMissing noFigure{};
    // In a pass cut short, the lines after the last run seen were never reached.
    size_t linesReached = runOfLine.size();
    if (cutShort) {
        while (linesReached > 0 && !runOfLine[linesReached - 1]) --linesReached;
    }
    for (size_t line = 0; line < runOfLine.size(); ++line) {
        const DemoTicks demo = DemosOfRuns({line}, ticked);
        std::optional<NoResult> why;
        std::optional<NoResult> none;  // known before the log is read: takes no block
        if (line >= linesReached) {
            none = NotRunBeforeTheEnd();
        } else if (!runOfLine[line]) {
            why = GameDidNotStart();
        } else if (const sys::ProcessLauncher::Child& run = runs[*runOfLine[line]]; run.endedEarly) {
            none = GameRunInterrupted();
        } else if (run.endedAtLimit) {
            ++runsEnded_;
            none = RunEndedAfter(gameRunLimitSeconds_);
        } else if (NeverRan(run)) {
            why = GameDidNotStart();
        } else if (run.crashed) {
            ++runsCrashed_;
            why = GameCrashed(run.exitCode);
        }
        for (size_t i = 0; i < kDemoCount; ++i) {
            if (!demo[i]) continue;
            if (none) missing[i] = none;
            if (why) noFigure[i] = why;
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
            own = SplitByRun(bytes, passLogOffset_, SpansOfLines(runs, runOfLine, passLogOffset_, bytes.size()), ticked,
                             !plan_.customDemoPath.empty() && plan_.customDemoTicked);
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
            if (noFigure[i] && !missing[i]) missing[i] = noFigure[i];
        }
    }
    std::vector<record::DemoResult> results =
        AppendPassResults(logLines, ticked, missing, state_.ReportLines, own ? &*own : nullptr, &noFigure);
    for (const record::DemoResult& result : results) {
        if (result.reason == kDidNotStartReason) ++demosNotStarted_;
    }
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
