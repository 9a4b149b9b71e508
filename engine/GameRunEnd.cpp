// Each game run's end, as it happens: its figure from its own part of the log, so that a driver
// can show it and the progress long before the pass ends. The pass's end still reads the whole
// pass for the record.
#include "engine/BenchmarkEngine.h"
#include "engine/GameRuns.h"
#include "engine/PassResults.h"

#include <algorithm>
#include <optional>

#include "game/GameFiles.h"
#include "results/LogReader.h"
#include "sys/Files.h"

namespace fw {

namespace {
// A game run's part of the log is one block of a few lines; more is not the game's work.
constexpr std::uint64_t kMaxRunLogBytes = 1 << 20;
}  // namespace

void BenchmarkEngine::GameRunEnded(std::size_t index, const sys::ProcessLauncher::Child& child) {
    if (!InPasses() || !lastBenchmark_.running) return;
    GameRunEnd end;
    end.resolution = lastBenchmark_.running->resolution;
    end.pass = passesStarted_;
    end.passes = state_.ResolutionCount;
    end.run = index;
    end.runsPerPass = static_cast<std::size_t>(state_.DemoCount);
    end.secondsSinceStart = state_.StartTime ? sys::SecondsBetween(*state_.StartTime, services_.clock->Now()) : 0;

    // The line it ran, known by what it was asked to run where that could be read.
    const std::size_t line = LineOfRun(child, scriptLines_).value_or(index);
    const DemoTicks demo = DemosOfRuns({line}, plan_.demos);
    for (size_t i = 0; i < kDemoCount; ++i) {
        if (demo[i]) end.demo = i;
    }
    const std::string logPath = state_.game.root + kFrameRateLogName;
    bool uncertain = child.partUncertain;
    std::uint64_t partEnd = child.fileSizeAtEnd;
    if (end.demo && !uncertain && child.nextBeganInPart) {
        // Its part ends with the next run's start: cut where the next line's block begins.
        std::string part;
        const char* nextMap = MapOfLine(line + 1, plan_.demos);
        const std::uint64_t size = child.fileSizeAtEnd - std::min(child.fileSizeAtEnd, child.fileSizeAtStart);
        std::optional<std::size_t> cut;
        if (nextMap != nullptr && size <= kMaxRunLogBytes &&
            sys::ReadFileFrom(logPath, child.fileSizeAtStart, kMaxRunLogBytes, part)) {
            if (part.size() > size) part.resize(static_cast<size_t>(size));
            cut = NextRunsStart(part, nextMap);
        }
        if (cut) {
            partEnd = child.fileSizeAtStart + *cut;
        } else {
            uncertain = true;
        }
    }
    // Where its part of the log could not be told from its neighbours', the pass's log up to its
    // end is read in order, the lines before it taking their blocks first.
    const std::uint64_t from = uncertain ? passLogOffset_ : child.fileSizeAtStart;
    if (end.demo && !child.endedAtLimit && partEnd > from) {
        // The next run may be adding to the log already: only this run's bytes count.
        std::string bytes;
        const std::uint64_t size = partEnd - from;
        const std::uint64_t most = uncertain ? kMaxLogBytes : kMaxRunLogBytes;
        if (size <= most && sys::ReadFileFrom(logPath, from, most, bytes)) {
            if (bytes.size() > size) bytes.resize(static_cast<size_t>(size));
            sys::TextLines lines;
            lines.SetText(bytes);
            std::vector<std::size_t> upTo;
            for (std::size_t earlier = 0; uncertain && earlier < line; ++earlier) upTo.push_back(earlier);
            upTo.push_back(line);
            for (const record::DemoResult& found : ReadDemoResults(lines, DemosOfRuns(upTo, plan_.demos), KnownMissing{})) {
                if (found.demo != *end.demo) continue;
                end.figure = found.figure;
                end.rates = found.rates;
            }
        }
    }
    listener_.GameRunEnded(end);
}

}  // namespace fw
