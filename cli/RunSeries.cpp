#include "cli/RunSeries.h"

#include "cli/RunProgress.h"
#include "engine/BenchmarkEngine.h"
#include "engine/EngineTexts.h"
#include "engine/GeneratedFiles.h"
#include "engine/Progress.h"
#include "game/GameFiles.h"
#include "record/FromBenchmark.h"
#include "record/Summary.h"
#include "sys/MessageLoop.h"

namespace fw::cli {

namespace {

// How often the wait for a pass looks again, should a wake-up be missed.
constexpr unsigned kWaitSliceMs = 1000;

bool Signalled(void* event) { return sys::PauseUnless(event, 0); }

// Prints a line per pass and per figure, the figure as soon as its game run has ended, and an
// estimate of the time left after each: on a console in one status line rewritten in place,
// else as lines. Keeps how the benchmark ended.
class ConsoleListener : public BenchmarkListener {
public:
    ConsoleListener(Environment& environment, sys::Clock& clock, int passesPerRun)
        : environment_(environment), clock_(clock), start_(clock.Now()), passesPerRun_(passesPerRun),
          console_(environment.OutIsConsole()) {}

    void StatusChanged(const std::string&) override {}
    // An unattended run waits for nobody: what the window shows in a message box is told.
    void Message(const std::string& text) override {
        ClearStatus();
        Tell(environment_, text);
    }
    void PassStarted(std::size_t resolution) override {
        Out(PassLine(resolution));
        progress.PassStarted(resolution);
        printedInPass_ = 0;
    }
    void GameRunEnded(const GameRunEnd& end) override {
        progress.RunEnded(end);
        // A run without a figure is told at the pass's end, with why; so are the runs after it,
        // to keep the demos' order.
        if (!end.demo || !end.figure || end.run != printedInPass_) return;
        record::DemoResult result;
        result.demo = *end.demo;
        result.figure = end.figure;
        result.rates = end.rates;
        Out(ResultLine(result));
        ++printedInPass_;
        const double left = progress.SecondsLeft() + (plannedRuns - runNumber) * progress.SecondsPerBenchmark();
        if (console_) {
            status_ = "  " + RunStatusText(runNumber, plannedRuns, progress, left);
            environment_.Out("\r" + status_);
        } else if (left > 0) {
            environment_.Out(TimeLeftLine(left));
        }
    }
    void PassRead(const record::Pass& pass) override {
        // The figures told as their runs ended are not told again; a run without one is, with why.
        for (size_t i = printedInPass_; i < pass.results.size(); ++i) Out(ResultLine(pass.results[i]));
        const bool toldPerRun = printedInPass_ > 0;
        printedInPass_ = 0;
        ++passesRead_;
        const int left = plannedRuns * passesPerRun_ - passesRead_;
        if (left > 0 && !toldPerRun) {
            const double perPass = sys::SecondsBetween(start_, clock_.Now()) / passesRead_;
            Out(TimeLeftLine(perPass * left));
        }
    }
    void PassesOver() override { ClearStatus(); }
    void Ended(const BenchmarkEnd& end) override {
        ClearStatus();
        outcome = end.outcome;
        status = end.status;
        reportPath = end.reportPath;
        passesStarted = end.passesStarted;
    }

    int plannedRuns = 1;
    int runNumber = 1;
    BenchmarkProgress progress;
    Outcome outcome = Outcome::Complete;
    std::string status;
    std::string reportPath;
    int passesStarted = 0;

private:
    Environment& environment_;
    sys::Clock& clock_;
    // A line of its own; the status line, when shown, is taken away first.
    void Out(const std::string& line) {
        ClearStatus();
        environment_.Out(line);
    }
    void ClearStatus() {
        if (status_.empty()) return;
        environment_.Out("\r" + std::string(status_.size(), ' ') + "\r");
        status_.clear();
    }

    sys::LocalTime start_;
    int passesPerRun_;
    int passesRead_ = 0;
    bool console_;
    std::size_t printedInPass_ = 0;  // figures of the running pass told as their runs ended
    std::string status_;             // the status line on the console, while shown
};

int TickedResolutions(const BenchmarkPlan& plan) {
    int n = 0;
    for (bool ticked : plan.resolutions) n += ticked ? 1 : 0;
    return n;
}

// Handles the engine's events until its benchmark has ended; false when the user interrupted first.
bool WaitForEnd(const BenchmarkEngine& engine, void* interrupt) {
    for (;;) {
        sys::ProcessPendingMessages();
        // The end is tested before the interrupt, so a benchmark that finished during the same
        // round still counts as ended; RunSeries then looks at the interrupt itself.
        if (!engine.Running()) return true;
        if (sys::WaitForMessagesOr(interrupt, kWaitSliceMs)) return false;
    }
}

}  // namespace

SeriesResult RunSeries(const BenchmarkPlan& plan, const RunOptions& options, sys::Services& services,
                       Environment& environment) {
    ConsoleListener listener(environment, *services.clock, TickedResolutions(plan));
    void* interrupt = environment.InterruptEvent();
    BenchmarkEngine* running = nullptr;
    EngineServices engineServices = EngineServicesFrom(services);
    // An interrupt during a pause between passes takes the window's Cancel path.
    engineServices.pause = [pause = services.pause, interrupt, &running](unsigned ms) {
        pause(ms);
        if (running != nullptr && Signalled(interrupt)) running->Cancel();
    };
    BenchmarkEngine engine(engineServices, listener);
    // The game stays held from the first run's start until the generated files are removed.
    engine.KeepHoldBetweenBenchmarks(true);
    running = &engine;
    services.launcher->SetOnTerminate([&engine](unsigned long exitCode) { engine.BatchEnded(exitCode); });
    services.launcher->SetOnChildEnded(
        [&engine](std::size_t index, const sys::ProcessLauncher::Child& child) { engine.GameRunEnded(index, child); });

    SeriesResult result;
    int planned = options.repeat;
    std::string nextRunLine = RunLine(1, planned);
    for (int run = 1; run <= planned; ++run) {
        environment.Out(nextRunLine);
        listener.plannedRuns = planned;
        listener.runNumber = run;
        listener.progress.Start(plan);
        engine.Start(plan);
        if (run == 1) result.startTimeText = engine.StartTimeText();
        if (!WaitForEnd(engine, interrupt)) {
            engine.Interrupt(kInterruptedText);
            result.runs.push_back(engine.LastBenchmark());
            result.interrupted = true;
            break;
        }
        if (!listener.reportPath.empty()) {
            result.reports.push_back(listener.reportPath);
            environment.Out("  Report: " + listener.reportPath + "\n");
        }
        if (listener.passesStarted == 0) {
            // The engine's own words, when it had any; a set-up failure was told already.
            if (!listener.status.empty()) Tell(environment, listener.status);
            result.exitCode = kExitNotStarted;
            break;
        }
        record::Benchmark benchmark = engine.LastBenchmark();
        if (Signalled(interrupt)) {
            if (listener.outcome == Outcome::Cancelled) benchmark.stopped = kInterruptedText;
            result.runs.push_back(benchmark);
            result.interrupted = true;
            break;
        }
        result.runs.push_back(benchmark);
        if (listener.outcome == Outcome::Stopped) {
            Tell(environment, listener.status);
            result.exitCode = kExitStopped;
            break;
        }
        if (listener.status != kStatusSuccess) environment.Out("  " + listener.status + "\n");

        nextRunLine = RunLine(run + 1, planned);
        if (run == planned && options.maxRepeat && run < *options.maxRepeat) {
            const Spread spread = WidestSpread(record::Summarize(record::RecordOfBenchmarks(result.runs)));
            if (spread.rsdPercent > options.maxRsd) {
                ++planned;
                nextRunLine = ExtraRunLine(run + 1, *options.maxRepeat, spread.where, spread.rsdPercent, options.maxRsd);
            }
        }
    }
    running = nullptr;
    services.launcher->SetOnTerminate(nullptr);
    services.launcher->SetOnChildEnded(nullptr);
    engine.LetGo();
    // What the window's close removes is removed at the end of the verb too, while the game is
    // still held; a game another session holds is left alone.
    if (!engine.RefusedAsHeld()) {
        const GameFolders folders = FoldersOfGame(plan.gameDir);
        RemoveGeneratedFiles(folders.system, folders.stuff);
    }
    engine.ReleaseGame();
    return result;
}

}  // namespace fw::cli
