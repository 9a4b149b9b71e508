// The benchmark engine: runs one benchmark at a time from a plan to its report. It prepares the
// game's configuration, runs each ticked resolution's pass (a launch script of game command
// lines run through the launcher), reads each pass's figures from the game's log into the report
// the benchmark's record, and saves the report made from that record. It tells its listener what
// happens; it knows nothing of windows or consoles, and writes no HTML.
//
// One thread: Start returns once the first pass is running, and each pass's end arrives through
// BatchEnded (the driver routes the launcher's end event there), which starts the next pass.
//
//   engine/BenchmarkStart.cpp   Start, CountSelections, the plan and the choices it records
//   engine/Configuration.cpp    PrepareConfigurationSet (engine/Configuration.h: the set itself)
//   engine/LaunchScript.cpp     WriteLaunchScript
//   engine/PassChain.cpp        the passes, BatchEnded, Cancel, Interrupt, LetGo, how a benchmark
//                               ends (its texts: engine/EngineTexts.h; its pauses: engine/Pauses.h)
//   engine/PassResults.cpp      ReadPassResults (engine/PassResults.h: reading a pass's log)
//   engine/GameRunEnd.cpp       GameRunEnded: each game run's figure as its run ends
//   engine/ReportSteps.cpp      FinishReport (engine/ReportSteps.h: saving report and record)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/BenchmarkListener.h"
#include "engine/BenchmarkPlan.h"
#include "engine/EngineServices.h"
#include "engine/GameHold.h"
#include "engine/RunState.h"
#include "record/Benchmark.h"
#include "results/Report.h"
#include "sys/Status.h"
#include "sys/TextLines.h"

namespace fw {

class BenchmarkEngine {
public:
    // Every service but `repaint` must be given.
    BenchmarkEngine(EngineServices services, BenchmarkListener& listener);
    BenchmarkEngine(const BenchmarkEngine&) = delete;
    BenchmarkEngine& operator=(const BenchmarkEngine&) = delete;

    // Starts a benchmark of `plan`. When nothing is ticked, or the start fails, it has ended
    // (and said so) before this returns; otherwise the first pass runs.
    void Start(const BenchmarkPlan& plan);
    // The end of the running pass's batch (the launcher's terminate event): it starts the next
    // pass or ends the benchmark.
    void BatchEnded(unsigned long exitCode);
    // The end of one game run of the running pass (the launcher's child-ended event): its
    // figure, from its own part of the log, goes to the listener at once.
    void GameRunEnded(std::size_t index, const sys::ProcessLauncher::Child& child);
    // Asks the benchmark to stop after the running pass: it ends as cancelled, without a report.
    void Cancel();
    // Ends the running pass's game runs at once and the benchmark with them, without a report;
    // `why` goes into its record.
    void Interrupt(const std::string& why);
    // From now on no launcher event is handled: a benchmark still running is left to itself.
    // What its finished passes measured is kept as a record (stopped: kWindowClosedText) where
    // its report would have gone.
    void LetGo();

    bool Running() const;

    // One benchmark at a time on a game: Start holds the game from before it writes a file, and a
    // start on a game another session holds is refused (a message, then Ended as stopped) before
    // it touches one. The hold is let go when the benchmark ends (or is let go), unless kept
    // for the driver's next benchmark on the same game and for removing what they generated.
    void KeepHoldBetweenBenchmarks(bool keep) { keepHold_ = keep; }
    bool HoldsGame() const { return hold_ != nullptr; }
    // The last start was refused: another session holds its game.
    bool RefusedAsHeld() const { return refusedAsHeld_; }
    void ReleaseGame();

    // --- What a driver reads at the end ---
    // What the running (or the last) benchmark measured: its record, which its report is made of.
    const record::Benchmark& LastBenchmark() const { return lastBenchmark_; }
    // The last start's time as report names take it ("14_35_07").
    const std::string& StartTimeText() const { return state_.StartTimeText; }

private:
    // Where a benchmark is in its life.
    enum class Phase {
        Idle,        // none runs: none started, or it has ended
        Starting,    // Start is at work; no pass runs yet
        Passes,      // its passes run and its report is begun
        Cancelled,   // the same, but asked to end at the next pass end (in the last pass: finish)
        CutShort,    // its running pass's game runs are being ended: a batch end is no pass end
        Finishing,   // its passes are over and its report is being saved
        LetGo,       // let go while it ran: no launcher event is handled any more
    };
    bool InPasses() const { return phase_ == Phase::Passes || phase_ == Phase::Cancelled; }

    // Takes the plan's game folders and choices, as a start does first.
    void TakePlan(const BenchmarkPlan& plan);
    // Notes the moment of the start: the report's name and first lines give it.
    void StampStart();
    void CountSelections();
    // The configuration set of the plan's detail level; false when the start cannot go on (the
    // message said why).
    bool PrepareConfigurationSet();
    sys::Status WriteLaunchScript();  // the failure, if the script cannot be written
    // `cutShort`: the pass's batch was ended before its last line (an interrupt, the window's
    // close); what ended before is read as usual, the rest told as interrupted.
    void ReadPassResults(bool cutShort = false);
    // Saves the report made from the record, and the record beside it.
    void FinishReport();
    // The counters, flags and record of a new benchmark.
    void ResetRun();
    // Holds the plan's game for this benchmark; false when another session holds it (the start
    // has then been refused and has ended).
    bool HoldGame();
    // Checks the game's folders and program and writes the exec scripts; the status that ends
    // the start when something is missing or cannot be written, else empty.
    std::string ProvideGameFiles();
    // Notes the choices the benchmark runs with and what it runs on, for its record.
    void NoteChoices();
    // Starts the pass of the first ticked resolution at or above `index`; false when none
    // started (nothing ticked there, or the benchmark had to end).
    bool StartPassFrom(int index);
    bool RunPass(int index);
    // After a pass end recognised as the pass at `ended`, with passes remaining: the pauses,
    // then the next pass, or the end of a cancelled benchmark.
    void GoOnAfterPass(int ended);
    // Ends a benchmark that cannot go on, or was cancelled, without a report.
    void EndBenchmark(const std::string& status, Outcome outcome);
    // Ends a benchmark whose start failed after the message that says why: the status stays.
    void EndSetup(const std::string& reason);
    // Stops a benchmark that cannot go on for `cause`: once its report is begun, the passes
    // already read are kept in a finished report that says where and why it stopped.
    void StopBenchmark(const std::string& cause);
    // Ends a benchmark that ran all its passes, with its report.
    void FinishBenchmark();
    // Where the report and its record go.
    ReportPlace ReportPlaceOfPlan() const;
    // The record of the passes read so far, when a benchmark is let go before its report is done.
    void KeepFinishedPasses();
    // Ends the running pass's game runs at once and reads what ended before.
    void CutPassShort();
    // The status at the end of a benchmark that ran all its passes.
    std::string EndStatus() const;
    bool EveryDemoHasAFigure() const;  // of the passes read so far
    // Notes a problem that did not stop the benchmark, once, for the report.
    void AddNote(const std::string& note);
    void Tell(const std::string& status);
    void Repaint();
    // Takes a fixed pause; false when the benchmark was let go or ended meanwhile (a window's
    // pauses handle its messages, its close among them).
    bool Pause(unsigned ms);
    void Ended(Outcome outcome, const std::string& status, const std::string& reason);

    EngineServices services_;
    BenchmarkListener& listener_;
    BenchmarkPlan plan_;
    RunState state_;
    record::Benchmark lastBenchmark_;  // the record: all the benchmark tells of what it measured

    Phase phase_ = Phase::Idle;
    std::unique_ptr<sys::FileHold> hold_;      // on heldGameDir_, while this engine benchmarks it
    std::string heldGameDir_;
    bool keepHold_ = false;
    bool refusedAsHeld_ = false;
    int passesStarted_ = 0;
    std::uint64_t passLogOffset_ = 0;          // size of a frame-rate log left over when the pass began
    unsigned gameRunLimitSeconds_ = 0;         // of this benchmark; 0: no limit
    int runsEnded_ = 0;                        // game runs ended at the time limit in this benchmark
    int runsCrashed_ = 0;                      // game runs that crashed in this benchmark
    int demosNotStarted_ = 0;                  // demo runs whose game did not start in this benchmark
    sys::TextLines scriptLines_;               // the launch script of the pass that runs (or ran last)
    bool logKept_ = false;                     // the frame-rate log could not be deleted after a pass
    bool logUnread_ = false;                   // the frame-rate log of a pass could not be read
    std::string startStamp_;                   // the start's date and time, for the record made next
    std::string reportPath_;                   // where the report went
    std::string status_;                       // the last status told
};

}  // namespace fw
