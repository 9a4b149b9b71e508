// What a benchmark tells whoever drives it, as it happens: the window turns it into its status
// line, its covering panel and its message boxes; the command line into printed lines and an
// exit code.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "record/Benchmark.h"

namespace fw {

// How a benchmark ended.
enum class Outcome {
    Complete,     // every ticked demo of every pass has a figure
    Incomplete,   // all passes ran, but some demo has no figure
    Stopped,      // it ended before its last pass, or could not start: `reason` says why
    Cancelled,    // the user asked to cancel between passes
    Interrupted,  // its driver ended it at once (the command line's Ctrl+C)
};

// One game run of a pass has ended (the launcher saw its process go), with what it logged and
// where the benchmark stands: the drivers show progress from it.
struct GameRunEnd {
    std::size_t resolution = 0;         // the pass's, an index in kResolutions
    int pass = 0;                       // the pass's place in the benchmark, from 1
    int passes = 0;                     // passes the benchmark runs
    std::size_t run = 0;                // the run's place in its pass, from 0
    std::size_t runsPerPass = 0;        // game runs a pass makes (the ticked demos, the custom demo)
    std::optional<std::size_t> demo;    // the built-in demo it ran; none for the custom demo
    std::optional<std::string> figure;  // what the run added to the log held this figure
    std::optional<std::string> rates;   // and the game's "min / avg / max" line above it
    double secondsSinceStart = 0;       // since the benchmark started
};

struct BenchmarkEnd {
    Outcome outcome = Outcome::Complete;
    std::string status;      // the status line's text at the end; empty when it was left as it was
    std::string reason;      // for Stopped: the cause in words
    std::string reportPath;  // where the report went; empty when none was written
    int passesStarted = 0;   // passes whose game runs were started
    const record::Benchmark* benchmark = nullptr;  // what it measured; valid during the call
};

class BenchmarkListener {
public:
    virtual ~BenchmarkListener() = default;
    // The status line's text.
    virtual void StatusChanged(const std::string& text) = 0;
    // A message the user must read, such as a file that cannot be written (the window's message box).
    virtual void Message(const std::string& text) = 0;
    // The custom demo's file does not exist: it is not run, and the box should say so.
    virtual void CustomDemoMissing() {}
    // A pass's game runs were started.
    virtual void PassStarted(std::size_t resolution) { (void)resolution; }
    // A game run ended; called before its pass's end, on the driver's thread.
    virtual void GameRunEnded(const GameRunEnd& end) { (void)end; }
    // A pass's figures were read from the log.
    virtual void PassRead(const record::Pass& pass) { (void)pass; }
    // The passes are over: what follows is the report. The window uncovers its controls here.
    virtual void PassesOver() {}
    // The report was saved there; the window opens it.
    virtual void ReportSaved(const std::string& path) { (void)path; }
    // The benchmark has ended; nothing more is told of it.
    virtual void Ended(const BenchmarkEnd& end) = 0;
};

}  // namespace fw
