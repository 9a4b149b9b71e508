// The passes' logs: read after each pass into the benchmark's record.
#include "engine/PassResults.h"

#include <algorithm>
#include <new>
#include <optional>

#include "engine/BenchmarkEngine.h"
#include "engine/GameRuns.h"
#include "game/GameFiles.h"
#include "results/LogReader.h"
#include "sys/Files.h"

namespace fw {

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

const char* MapOfLine(std::size_t line, const DemoTicks& ticked) {
    const DemoTicks demo = DemosOfRuns({line}, ticked);
    for (size_t i = 0; i < kDemoCount; ++i) {
        if (demo[i]) return kDemos[i].map;
    }
    return nullptr;
}

bool CutWhereTheNextBegan(std::vector<sys::ProcessLauncher::Child>& runs,
                          const std::vector<std::optional<std::size_t>>& runOfLine, std::string_view passLog,
                          std::uint64_t offset, const DemoTicks& ticked) {
    for (size_t r = 0; r + 1 < runs.size(); ++r) {
        sys::ProcessLauncher::Child& run = runs[r];
        if (!run.nextBeganInPart) continue;
        const char* nextMap = nullptr;
        for (size_t line = 0; line < runOfLine.size(); ++line) {
            if (runOfLine[line] == r + 1) nextMap = MapOfLine(line, ticked);
        }
        if (nextMap == nullptr) return false;  // not a run of the script, or the custom demo
        if (run.fileSizeAtStart < offset || run.fileSizeAtEnd < run.fileSizeAtStart ||
            run.fileSizeAtEnd - offset > passLog.size()) {
            return false;
        }
        const std::optional<size_t> cut =
            NextRunsStart(passLog.substr(static_cast<size_t>(run.fileSizeAtStart - offset),
                                         static_cast<size_t>(run.fileSizeAtEnd - run.fileSizeAtStart)),
                          nextMap);
        if (!cut) return false;
        run.fileSizeAtEnd = run.fileSizeAtStart + *cut;
        // The next run's start as the launcher gave it may lie anywhere in this run's part.
        runs[r + 1].fileSizeAtStart = run.fileSizeAtEnd;
        runs[r + 1].fileSizeAtEnd = std::max(runs[r + 1].fileSizeAtEnd, run.fileSizeAtEnd);
    }
    return true;
}

PassReading ReadPassLog(const PassLog& pass) {
    PassReading reading;
    const std::string logPath = pass.gameDir + kFrameRateLogName;
    const DemoTicks& ticked = pass.ticked;
    std::vector<sys::ProcessLauncher::Child> runs = pass.runs;  // their parts may be cut below

    // Each line of the launch script with the game run that ran it, known by what the run was
    // asked to run. Without a tree of its own the launcher saw no runs, and the whole log is read.
    const std::vector<std::optional<size_t>> runOfLine =
        pass.runsKnown ? RunOfEachLine(runs, pass.script) : std::vector<std::optional<size_t>>();

    // A run ended at the time limit logged nothing and takes no block.
    KnownMissing missing{};
    // A crashed run that logged its block before it fell keeps its figure (a crash on the way
    // out); one that did not says it crashed. A line whose game never ran says so, unless its
    // block is found all the same (a run the launcher could not see).
    KnownMissing noFigure{};
    // In a pass cut short, the lines after the last run seen were never reached.
    size_t linesReached = runOfLine.size();
    if (pass.cutShort) {
        while (linesReached > 0 && !runOfLine[linesReached - 1]) --linesReached;
    }
    for (size_t line = 0; line < runOfLine.size(); ++line) {
        const DemoTicks demo = DemosOfRuns({line}, ticked);
        std::optional<std::string> why;
        std::optional<std::string> none;  // known before the log is read: takes no block
        if (line >= linesReached) {
            none = kNotRunReason;
        } else if (!runOfLine[line]) {
            why = kDidNotStartReason;
        } else if (const sys::ProcessLauncher::Child& run = runs[*runOfLine[line]]; run.endedEarly) {
            none = kRunInterruptedReason;
        } else if (run.endedAtLimit) {
            ++reading.runsEnded;
            none = RunEndedAfter(pass.limitSeconds);
        } else if (NeverRan(run)) {
            why = kDidNotStartReason;
        } else if (run.crashed) {
            ++reading.runsCrashed;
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
    sys::Status read = sys::ReadFileFrom(logPath, pass.logOffset, kMaxLogBytes, bytes);
    std::optional<OwnLines> own;
    if (read) {
        try {
            logLines.SetText(bytes);
            // Runs whose parts could not be told apart are read from the whole pass, in order.
            const bool partsKnown = std::none_of(runs.begin(), runs.end(), [](const sys::ProcessLauncher::Child& r) {
                return r.partUncertain;
            }) && CutWhereTheNextBegan(runs, runOfLine, bytes, pass.logOffset, ticked);
            if (partsKnown) {
                own = SplitByRun(bytes, pass.logOffset, SpansOfLines(runs, runOfLine, pass.logOffset, bytes.size()),
                                 ticked, pass.customRan);
            }
        } catch (const std::bad_alloc&) {
            logLines.Clear();
            own.reset();
            read = sys::Status::Failed("Cannot read " + logPath + ": there is not enough memory for its lines");
        }
    }
    bytes = std::string();
    if (!read && sys::FileExists(logPath)) {
        const std::string why = LogNotRead(read.message());
        for (size_t i = 0; i < kDemoCount; ++i) {
            if (ticked[i] && !missing[i]) missing[i] = why;
        }
        reading.notes.push_back(read.message());
        reading.logUnread = true;
    }

    // Without each run's own lines a crashed run could take a later run's block of its map.
    if (!own) {
        for (size_t i = 0; i < kDemoCount; ++i) {
            if (noFigure[i] && !missing[i]) missing[i] = noFigure[i];
        }
    }
    reading.results = ReadDemoResults(logLines, ticked, missing, own ? &*own : nullptr, &noFigure);
    for (const record::DemoResult& result : reading.results) {
        if (result.reason == kDidNotStartReason) ++reading.demosNotStarted;
    }

    if (sys::FileExists(logPath)) {
        if (sys::Status removed = sys::RemoveFile(logPath); !removed) {
            reading.logKept = true;
            reading.notes.push_back(removed.message() +
                                    ". Each later pass read only what the game added to the log during it.");
        }
    }
    return reading;
}

void BenchmarkEngine::AddNote(const std::string& note) {
    for (const std::string& earlier : lastBenchmark_.notes) {
        if (earlier == note) return;
    }
    lastBenchmark_.notes.push_back(note);
}

void BenchmarkEngine::ReadPassResults(bool cutShort) {
    PassLog pass;
    pass.gameDir = state_.game.root;
    pass.ticked = plan_.demos;
    pass.customRan = !plan_.customDemoPath.empty() && plan_.customDemoTicked;
    pass.runs = services_.launcher->Children();
    pass.runsKnown = services_.launcher->ChildrenKnown();
    pass.script = scriptLines_;
    pass.logOffset = passLogOffset_;
    pass.limitSeconds = gameRunLimitSeconds_;
    pass.cutShort = cutShort;
    PassReading reading = ReadPassLog(pass);

    runsEnded_ += reading.runsEnded;
    runsCrashed_ += reading.runsCrashed;
    demosNotStarted_ += reading.demosNotStarted;
    logUnread_ = logUnread_ || reading.logUnread;
    logKept_ = logKept_ || reading.logKept;
    for (const std::string& note : reading.notes) AddNote(note);
    if (lastBenchmark_.running) {
        record::Pass read = std::move(*lastBenchmark_.running);
        lastBenchmark_.running.reset();
        read.results = std::move(reading.results);
        read.end = services_.clock->Now();
        lastBenchmark_.passes.push_back(std::move(read));
        listener_.PassRead(lastBenchmark_.passes.back());
    }
}

}  // namespace fw
