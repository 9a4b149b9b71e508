#include "engine/EngineTexts.h"

#include <string>
#include <vector>

#include "engine/BenchmarkEngine.h"
#include "engine/LaunchScript.h"
#include "engine/Pauses.h"
#include "game/GameFiles.h"
#include "game/Resolutions.h"
#include "record/FromBenchmark.h"
#include "results/LogReader.h"
#include "sys/Files.h"
#include "sys/MessageLoop.h"

namespace fw {

namespace {
// An index, not a count: 4 for five resolutions.
constexpr int kLastResolution = static_cast<int>(kResolutionCount) - 1;
// How long the game's processes may take to go after they were told to end.
constexpr unsigned kEndWaitMs = 10000;
}  // namespace

std::string StoppedText(const std::string& cause) { return "The benchmark stopped: " + cause; }

std::string UnknownWidthCause(const std::string& width, const std::string& iniPath) {
    return "the game left the width \"" + width + "\" in " + iniPath + ", which is none of the five resolutions.";
}

std::string NoResolutionLeftCause(const std::string& width, int passesLeft) {
    return "no ticked resolution is left after the " + width + " pass, yet " + std::to_string(passesLeft) +
           (passesLeft == 1 ? " pass remains." : " passes remain.");
}

std::string GameFolderGoneCause(const std::string& gameDir) {
    return "the game's folder " + gameDir + " can no longer be read.";
}

namespace {
std::string Runs(int n) { return n == 1 ? "1 game run" : std::to_string(n) + " game runs"; }
std::string Demos(int n) { return n == 1 ? "1 demo" : std::to_string(n) + " demos"; }
std::string WentWrong(const RunTrouble& t) {
    std::vector<std::string> parts;
    if (t.runsEnded > 0) {
        parts.push_back(Runs(t.runsEnded) + " did not finish within " + std::to_string(t.limitSeconds) + " seconds and " +
                        (t.runsEnded == 1 ? "was" : "were") + " ended");
    }
    if (t.runsCrashed > 0) parts.push_back(Runs(t.runsCrashed) + " crashed");
    if (t.demosNotStarted > 0) parts.push_back("the game did not start for " + Demos(t.demosNotStarted));
    if (t.demosWithoutFigure > 0) {
        const int n = t.demosWithoutFigure;
        parts.push_back(std::to_string(n) + (parts.empty() ? "" : " other") + (n == 1 ? " demo has" : " demos have") +
                        " no figure");
    }
    std::string what;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) what += i + 1 == parts.size() ? ", and " : ", ";
        what += parts[i];
    }
    return what + ".";
}
}  // namespace

std::string NoFiguresText(const std::string& gameProgram) {
    return "The benchmark ended without results: the game logged no figure. Is " + gameProgram +
           " the game, and does it run?";
}

std::string NoFiguresEndedText(const RunTrouble& trouble) {
    return "The benchmark ended without results: " + WentWrong(trouble);
}

std::string RunsEndedText(const RunTrouble& trouble) { return "The benchmark ended, but " + WentWrong(trouble); }

std::string NoFiguresEndedText(int runsEnded, unsigned limitSeconds, int runsCrashed) {
    return NoFiguresEndedText(RunTrouble{runsEnded, limitSeconds, runsCrashed});
}

std::string RunsEndedText(int runsEnded, unsigned limitSeconds, int runsCrashed) {
    return RunsEndedText(RunTrouble{runsEnded, limitSeconds, runsCrashed});
}

// False has two meanings: no ticked resolution from index on, or a pass that failed to start and
// has already stopped the benchmark. In the second case running_ is false, which is how BatchEnded
// tells them apart.
bool BenchmarkEngine::StartPassFrom(int index) {
    for (int i = index; i <= kLastResolution; ++i) {
        if (plan_.resolutions[static_cast<size_t>(i)]) return RunPass(i);
    }
    return false;
}

bool BenchmarkEngine::RunPass(int index) {
    const Resolution& resolution = kResolutions[static_cast<size_t>(index)];
    Tell(state_.RendererName + resolution.statusText);
    Repaint();

    const std::string script = state_.game.system + kLaunchScriptName;
    if (sys::FileExists(script)) {
        if (sys::Status s = sys::RemoveFile(script); !s) {
            StopBenchmark(s.message());
            return false;
        }
    }

    if (!state_.GameIni || !state_.UserIni) {
        StopBenchmark("no configuration files were chosen.");
        return false;
    }
    for (sys::IniFile* ini : {&*state_.GameIni, &*state_.UserIni}) {
        sys::Status s = ini->WriteString(kViewportSection, kViewportXKey, resolution.widthText);
        if (s) s = ini->WriteString(kViewportSection, kViewportYKey, resolution.heightText);
        if (!s) {
            StopBenchmark(s.message());
            return false;
        }
    }

    if (sys::Status s = WriteLaunchScript(); !s) {
        StopBenchmark(s.message());
        return false;
    }
    if (!Pause(kPauseBeforeRun)) return false;

    // A log the system would not let go of still holds earlier blocks: this pass reads only
    // what the game adds after this point.
    passLogOffset_ = sys::FileSize(state_.game.root + kFrameRateLogName).value_or(0);
    record::Pass started;
    started.resolution = static_cast<size_t>(index);
    started.start = services_.clock->Now();
    // A pass whose batch never ran is no pass of the record (nor of its report).
    if (sys::Status s = services_.launcher->Run(script, state_.game.system); !s) {
        StopBenchmark(s.message());
        return false;
    }
    lastBenchmark_.running = started;
    ++passesStarted_;
    listener_.PassStarted(started.resolution);
    return true;
}

// The text is also remembered, because Interrupt hands the last one shown to the listener.
void BenchmarkEngine::Tell(const std::string& status) {
    status_ = status;
    listener_.StatusChanged(status);
}

void BenchmarkEngine::Repaint() {
    if (services_.repaint) services_.repaint();
}

bool BenchmarkEngine::Running() const { return phase_ != Phase::Idle; }

bool BenchmarkEngine::Pause(unsigned ms) {
    services_.pause(ms);
    return Running() && phase_ != Phase::LetGo;
}

void BenchmarkEngine::Ended(Outcome outcome, const std::string& status, const std::string& reason) {
    phase_ = Phase::Idle;
    if (!keepHold_) ReleaseGame();
    BenchmarkEnd end;
    end.outcome = outcome;
    end.status = status;
    end.reason = reason;
    end.reportPath = reportPath_;
    end.passesStarted = passesStarted_;
    end.benchmark = &lastBenchmark_;
    listener_.Ended(end);
}

void BenchmarkEngine::EndBenchmark(const std::string& status, Outcome outcome) {
    lastBenchmark_.ended = services_.clock->Now();
    lastBenchmark_.stopped = status;
    Tell(status);
    listener_.PassesOver();
    Repaint();
    Ended(outcome, status, outcome == Outcome::Stopped ? status : std::string());
}

// For a start that never reached a pass: the shown status and the record stay as they are.
void BenchmarkEngine::EndSetup(const std::string& reason) {
    listener_.PassesOver();
    Ended(Outcome::Stopped, std::string(), reason);
}

void BenchmarkEngine::StopBenchmark(const std::string& cause) {
    if (!InPasses()) {
        EndBenchmark(StoppedText(cause), Outcome::Stopped);
        return;
    }
    // What the passes before the stop measured is kept: the report is finished as usual, with
    // a line that says where and why it stopped.
    lastBenchmark_.stopCause = cause;
    lastBenchmark_.stopped = StoppedText(cause);
    listener_.PassesOver();
    Tell(StoppedText(cause));
    Repaint();
    phase_ = Phase::Finishing;
    FinishReport();
    Ended(Outcome::Stopped, StoppedText(cause), cause);
}

void BenchmarkEngine::FinishBenchmark() {
    listener_.PassesOver();
    const std::string status = EndStatus();
    Tell(status);
    Repaint();
    phase_ = Phase::Finishing;
    FinishReport();
    const bool complete = record::OutcomeOf({lastBenchmark_}) == record::kOutcomeComplete;
    Ended(complete ? Outcome::Complete : Outcome::Incomplete, status, std::string());
}

bool BenchmarkEngine::EveryDemoHasAFigure() const {
    for (const record::Pass& pass : lastBenchmark_.passes) {
        for (const record::DemoResult& result : pass.results) {
            if (!result.figure) return false;
        }
    }
    return true;
}

std::string BenchmarkEngine::EndStatus() const {
    bool anyResult = false;
    bool anyFigure = false;
    RunTrouble trouble{runsEnded_, gameRunLimitSeconds_, runsCrashed_, demosNotStarted_};
    const std::string endedReason = RunEndedAfter(gameRunLimitSeconds_);
    const std::string crashedReason = GameCrashed(std::nullopt);
    for (const record::Pass& pass : lastBenchmark_.passes) {
        for (const record::DemoResult& result : pass.results) {
            anyResult = true;
            anyFigure = anyFigure || result.figure.has_value();
            // A demo without a figure whose reason is told in its own words above is not told twice.
            const std::string& why = result.reason;
            if (!result.figure && why != endedReason && why != kDidNotStartReason &&
                why.compare(0, crashedReason.size(), crashedReason) != 0) {
                ++trouble.demosWithoutFigure;
            }
        }
    }
    if (anyResult && !anyFigure) {
        trouble.demosWithoutFigure = 0;
        if (trouble.Any()) return NoFiguresEndedText(trouble);
        if (logUnread_) return kNoFiguresLogUnreadText;
        return NoFiguresText(state_.game.system + kGameProgramName);
    }
    // A ticked demo without a figure is never told as a success.
    if (trouble.Any()) return RunsEndedText(trouble);
    if (logKept_) return kLogKeptText;
    return kStatusSuccess;
}

void BenchmarkEngine::BatchEnded(unsigned long /*exitCode: a failed game run shows in its log*/) {
    // Only the end of a pass's batch counts: none runs outside the passes, and a batch ended by
    // CutPassShort is read there.
    if (!InPasses()) return;
    // The launcher lost hold of the batch and ended it: what the pass measured is kept, and
    // nothing more is started on a launcher that fails.
    if (const std::string failure = services_.launcher->RunFailure(); !failure.empty()) {
        // The lines after the run it ended were never reached.
        ReadPassResults(true);
        StopBenchmark(failure);
        return;
    }
    // Without its folder the width read back would be nothing, and blamed on the game.
    if (!sys::DirectoryExists(state_.game.root)) {
        StopBenchmark(GameFolderGoneCause(state_.game.root));
        return;
    }
    state_.CurrentResolution =
        state_.GameIni ? state_.GameIni->ReadString(kViewportSection, kViewportXKey, state_.CurrentResolution)
                       : state_.CurrentResolution;

    const int ended = ResolutionIndexOfWidth(state_.CurrentResolution);
    if (ended < 0) {
        // The pass ran as it was started; what it measured is kept before the benchmark stops.
        ReadPassResults();
        StopBenchmark(UnknownWidthCause(state_.CurrentResolution, state_.GameIni ? state_.GameIni->Path() : ""));
        return;
    }

    ++state_.PassesDone;
    ReadPassResults();
    const bool passesRemain = state_.PassesDone != state_.ResolutionCount;
    if (ended < kLastResolution && passesRemain) {
        GoOnAfterPass(ended);
        return;
    }
    if (ended == kLastResolution) {
        if (phase_ != Phase::Cancelled && EveryDemoHasAFigure()) Tell(kStatusSuccess);
        Repaint();
    }
    if (passesRemain) {
        // The 1600 pass ended, but the count says more should have run: nothing can follow it.
        StopBenchmark(NoResolutionLeftCause(state_.CurrentResolution, state_.ResolutionCount - state_.PassesDone));
        return;
    }
    FinishBenchmark();
}

void BenchmarkEngine::GoOnAfterPass(int ended) {
    // A pass in which a ticked demo has no figure is no success: the pass's status stays.
    if (phase_ != Phase::Cancelled && EveryDemoHasAFigure()) Tell(kStatusSuccess);
    if (!Pause(kPauseAfterPass)) return;
    Repaint();
    // A click on Cancel made during the pass or the pause takes effect here.
    services_.processMessages();
    // Let go meanwhile (the window closed): the benchmark is left as it is.
    if (phase_ == Phase::LetGo) return;
    if (!Pause(kPauseBeforeNextPass)) return;
    if (phase_ == Phase::Cancelled) {
        EndBenchmark(kStatusInterrupted, Outcome::Cancelled);
        return;
    }
    if (!StartPassFrom(ended + 1) && InPasses()) {
        StopBenchmark(NoResolutionLeftCause(state_.CurrentResolution, state_.ResolutionCount - state_.PassesDone));
    }
}

void BenchmarkEngine::Cancel() {
    if (phase_ == Phase::Starting || phase_ == Phase::Passes) phase_ = Phase::Cancelled;
}

void BenchmarkEngine::CutPassShort() {
    const bool passRuns = lastBenchmark_.running.has_value() && services_.launcher->Running();
    // The batch's end that follows is no pass's end.
    const Phase was = phase_;
    phase_ = Phase::CutShort;
    services_.launcher->EndRun();
    sys::PumpMessagesUntil([this] { return !services_.launcher->Running(); }, kEndWaitMs);
    // The demos whose game runs had ended keep their figures; the one that ran is interrupted.
    if (passRuns && !services_.launcher->Running()) ReadPassResults(true);
    phase_ = was;
}

void BenchmarkEngine::Interrupt(const std::string& why) {
    if (!Running()) return;
    CutPassShort();
    lastBenchmark_.running.reset();
    lastBenchmark_.ended = services_.clock->Now();
    lastBenchmark_.stopped = why;
    Ended(Outcome::Interrupted, status_, why);
}

void BenchmarkEngine::LetGo() {
    if (Running() && phase_ != Phase::LetGo) {
        // Left running, the game would go on without the files the close removes.
        if (lastBenchmark_.running) CutPassShort();
        KeepFinishedPasses();
        phase_ = Phase::LetGo;
    }
    if (!keepHold_) ReleaseGame();
    state_.GameIni.reset();
    state_.UserIni.reset();
}

}  // namespace fw
