// Each game run's end, as it happens: its figure from its own part of the log, so that a driver
// can show it and the progress long before the pass ends. The pass's end still reads the whole
// pass for the record.
#include "engine/BenchmarkEngine.h"
#include "engine/GameRuns.h"

#include <algorithm>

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
    const DemoTicks demo = DemosOfRuns({LineOfRun(child, scriptLines_).value_or(index)}, plan_.demos);
    for (size_t i = 0; i < kDemoCount; ++i) {
        if (demo[i]) end.demo = i;
    }
    if (end.demo && !child.endedAtLimit && child.fileSizeAtEnd > child.fileSizeAtStart) {
        // The next run may be adding to the log already: only this run's bytes count.
        std::string bytes;
        const std::uint64_t size = child.fileSizeAtEnd - child.fileSizeAtStart;
        if (size <= kMaxRunLogBytes &&
            sys::ReadFileFrom(state_.game.root + kFrameRateLogName, child.fileSizeAtStart, kMaxRunLogBytes, bytes)) {
            if (bytes.size() > size) bytes.resize(static_cast<size_t>(size));
            sys::TextLines lines;
            lines.SetText(bytes);
            const std::vector<record::DemoResult> found = ReadDemoResults(lines, demo, KnownMissing{});
            if (!found.empty()) {
                end.figure = found.front().figure;
                end.rates = found.front().rates;
            }
        }
    }
    listener_.GameRunEnded(end);
}

}  // namespace fw
