/*
 * Turns a benchmark's plan and its pass and run events into counts, a time estimate and the
 * progress line. Start resets all state; after it, PassStarted must precede the RunEnded calls of
 * its pass, because finished runs are counted from the pass number. Estimates rest on the demos'
 * usual lengths until a run has ended with a time above zero, then on the measured average per
 * run.
 */
#include "engine/Progress.h"

#include <algorithm>
#include <cmath>

#include "engine/Pauses.h"
#include "game/Demos.h"
#include "game/Resolutions.h"

namespace fw {

namespace {
// A game run takes its demo's seconds and the game's start and end around them.
constexpr double kRunOverheadSeconds = 20;
constexpr double kCustomDemoSeconds = 120;
// The fixed pauses of a pass: before its run, and between it and the next.
constexpr double kPassPauseSeconds = (kPauseBeforeRun + kPauseAfterPass + kPauseBeforeNextPass) / 1000.0;
}  // namespace

void BenchmarkProgress::Start(const BenchmarkPlan& plan) {
    *this = BenchmarkProgress{};
    for (bool ticked : plan.resolutions) passes_ += ticked ? 1 : 0;
    usualSecondsPerPass_ = kPassPauseSeconds;
    // With B1 and F1 ticked and no custom demo, a pass comes to 7 + (80 + 20) + (70 + 20) = 197
    // seconds over 2 runs.
    for (size_t i = 0; i < kDemoCount; ++i) {
        if (!plan.demos[i]) continue;
        ++runsPerPass_;
        usualSecondsPerPass_ += kDemos[i].seconds + kRunOverheadSeconds;
    }
    if (plan.customDemoTicked && !plan.customDemoPath.empty()) {
        ++runsPerPass_;
        usualSecondsPerPass_ += kCustomDemoSeconds + kRunOverheadSeconds;
    }
}

void BenchmarkProgress::PassStarted(std::size_t resolution) {
    ++pass_;
    resolution_ = resolution;
    runInPass_ = 0;
}

void BenchmarkProgress::RunEnded(const GameRunEnd& end) {
    // The engine knows the runs a pass makes for certain (a missing custom demo is dropped).
    if (end.runsPerPass > 0) runsPerPass_ = static_cast<int>(end.runsPerPass);
    if (end.passes > 0) passes_ = end.passes;
    runInPass_ = std::min(static_cast<int>(end.run) + 1, runsPerPass_);
    // Derived from the pass number, not incremented, so a repeated event counts once. In pass 2 of
    // 10-run passes, end.run 3 gives 10 + 4 = 14.
    runsDone_ = (pass_ - 1) * runsPerPass_ + runInPass_;
    secondsSoFar_ = end.secondsSinceStart;
}

int BenchmarkProgress::Demo() const { return std::min(runInPass_ + 1, std::max(runsPerPass_, 1)); }

double BenchmarkProgress::SecondsPerBenchmark() const {
    if (runsDone_ > 0 && secondsSoFar_ > 0) return secondsSoFar_ / runsDone_ * RunsTotal();
    return usualSecondsPerPass_ * passes_;
}

double BenchmarkProgress::SecondsLeft() const {
    const int left = std::max(0, RunsTotal() - runsDone_);
    if (runsDone_ > 0 && secondsSoFar_ > 0) return secondsSoFar_ / runsDone_ * left;
    // A plan without runs gives 0 here instead of a division by zero.
    return runsPerPass_ > 0 ? usualSecondsPerPass_ / runsPerPass_ * left : 0;
}

std::string TimeLeftText(double seconds) {
    const long long s = std::llround(std::max(0.0, seconds));
    if (s < 1) return "almost done";
    if (s < 60) return "about " + std::to_string(s) + " s left";
    // Rounds to the nearest minute: 90 s gives 2 min, and 3599 s gives 60, which reads "about 1 h
    // 00 min left".
    const long long minutes = (s + 30) / 60;
    if (minutes < 60) return "about " + std::to_string(minutes) + " min left";
    const long long m = minutes % 60;
    return "about " + std::to_string(minutes / 60) + " h " + (m < 10 ? "0" : "") + std::to_string(m) + " min left";
}

std::string ProgressLine(const BenchmarkProgress& p) {
    const Resolution& r = kResolutions[std::min(p.Resolution(), kResolutionCount - 1)];
    return "Pass " + std::to_string(std::max(p.Pass(), 1)) + " of " + std::to_string(p.Passes()) + " (" +
           r.widthText + " \xD7 " + r.heightText + "), demo " + std::to_string(p.Demo()) + " of " +
           std::to_string(p.DemosPerPass()) + ", " + TimeLeftText(p.SecondsLeft());
}

}  // namespace fw
