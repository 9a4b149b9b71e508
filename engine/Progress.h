// How far a benchmark has come and about how long is left, from its events: the window's bar
// and line, and the command line's status, are made from it. No clock of its own: the time a
// benchmark has taken comes with each game run's end.
#pragma once

#include <cstddef>
#include <string>

#include "engine/BenchmarkListener.h"
#include "engine/BenchmarkPlan.h"

namespace fw {

class BenchmarkProgress {
public:
    // A new benchmark of `plan`: nothing done yet, the time left from the demos' usual lengths.
    void Start(const BenchmarkPlan& plan);
    void PassStarted(std::size_t resolution);
    void RunEnded(const GameRunEnd& end);

    int RunsDone() const { return runsDone_; }
    int RunsTotal() const { return passes_ * runsPerPass_; }
    int Pass() const { return pass_; }      // from 1; 0 before the first
    int Passes() const { return passes_; }
    int Demo() const;                      // the game run now due in its pass, from 1
    int DemosPerPass() const { return runsPerPass_; }
    std::size_t Resolution() const { return resolution_; }
    // From the runs so far (the time they took, pauses included), or before the first has ended
    // from the demos' usual lengths.
    double SecondsLeft() const;
    // What a whole benchmark of this plan takes, on the same grounds.
    double SecondsPerBenchmark() const;

private:
    int passes_ = 0;
    int runsPerPass_ = 0;
    double usualSecondsPerPass_ = 0;
    int pass_ = 0;
    std::size_t resolution_ = 0;
    int runInPass_ = 0;  // game runs of the current pass that have ended
    int runsDone_ = 0;
    double secondsSoFar_ = 0;
};

// "about 6 min left", "about 45 s left", "about 1 h 05 min left"; "almost done" for nothing left
std::string TimeLeftText(double seconds);
// The window's line: "Pass 2 of 3 (1024 × 768), demo 4 of 10, about 6 min left", the "×" the
// ANSI code page's 0xD7, as the window's other texts.
std::string ProgressLine(const BenchmarkProgress& progress);

}  // namespace fw
