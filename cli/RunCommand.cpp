#include "cli/RunCommand.h"

#include "app/Unit1.h"
#include "cli/RunProgress.h"
#include "record/FromBenchmark.h"
#include "record/Summary.h"
#include "results/Report.h"
#include "results/RunRecordFiles.h"
#include "sys/Files.h"
#include "sys/MessageLoop.h"

namespace fw::cli {

namespace {

// How long the game's processes may take to go after they were told to end.
constexpr unsigned kEndWaitMs = 10000;
// How often the wait for a pass looks again, should a wake-up be missed.
constexpr unsigned kWaitSliceMs = 1000;

// The form's message box, on the console: an unattended run waits for nobody.
class ConsoleMessages : public sys::MessageBoxService {
public:
    explicit ConsoleMessages(Environment& environment) : environment_(environment) {}
    void ShowOk(void*, const std::string& text) override { Tell(environment_, text); }

private:
    Environment& environment_;
};

// Keeps the reports the form would open; the verb opens the last one at its end when asked.
class HeldShell : public sys::Shell {
public:
    void Open(void*, const std::string& target, int) override { opened.push_back(target); }
    std::vector<std::string> opened;
};

// One line per pass and per figure, and an estimate of the time left after each pass.
class Progress : public BenchmarkListener {
public:
    Progress(Environment& environment, sys::Clock& clock, int passesPerRun)
        : environment_(environment), clock_(clock), start_(clock.Now()), passesPerRun_(passesPerRun) {}

    void PassStarted(std::size_t resolution) override {
        ++passesStarted;
        environment_.Out(PassLine(resolution));
    }

    void PassRead(const record::Pass& pass) override {
        for (const record::DemoResult& result : pass.results) environment_.Out(ResultLine(result));
        ++passesRead_;
        const int left = plannedRuns * passesPerRun_ - passesRead_;
        if (left > 0) {
            const double perPass = sys::SecondsBetween(start_, clock_.Now()) / passesRead_;
            environment_.Out(TimeLeftLine(perPass * left));
        }
    }

    int plannedRuns = 1;
    int passesStarted = 0;  // in the current run

private:
    Environment& environment_;
    sys::Clock& clock_;
    sys::LocalTime start_;
    int passesPerRun_;
    int passesRead_ = 0;
};

bool Signalled(void* event) { return sys::PauseUnless(event, 0); }

// Handles the form's events until its benchmark has ended; false when the user interrupted first.
bool WaitForEnd(TForm1& form, void* interrupt) {
    for (;;) {
        sys::ProcessPendingMessages();
        if (!form.HidePanel.Visible()) return true;
        if (sys::WaitForMessagesOr(interrupt, kWaitSliceMs)) return false;
    }
}

// Ends the running pass's batch and the game it started, without letting the form go on.
void EndPassNow(sys::ProcessLauncher& launcher) {
    launcher.SetOnTerminate(nullptr);
    launcher.EndRun();
    sys::PumpMessagesUntil([&launcher] { return !launcher.Running(); }, kEndWaitMs);
}

int TickedResolutions(const settings::Choices& choices) {
    int n = 0;
    for (bool ticked : choices.resolutions) n += ticked ? 1 : 0;
    return n;
}

// The report path whose stem the record takes: the first report's; without a report, the name
// a report would have taken. Empty when every name is taken.
std::string RecordStem(const std::string& firstReport, TForm1& form) {
    if (!firstReport.empty()) return firstReport;
    const std::string& gameDir = form.state.GameDir;
    for (const std::string& folder :
         ReportFolders(ChosenReportFolder(form.resultspathedit.Text(), gameDir), gameDir + kDefaultResultsFolder,
                       form.services().exeFolder, sys::TempFolder())) {
        const std::string path = UnusedReportPath(folder, form.state.StartTimeText);
        if (!path.empty()) return path;
    }
    return std::string();
}

// The record of every run, as JSON and CSV; the failures, each with its path and reason.
std::vector<std::string> WriteRecord(const std::string& reportStem, const record::RunRecord& record) {
    if (reportStem.empty()) return {"every name for the record is taken"};
    std::vector<std::string> failures;
    for (const RecordFile& file : RunRecordFiles(reportStem, record)) {
        if (sys::Status s = sys::WriteFileReplacing(file.path, file.bytes); !s) failures.push_back(s.message());
    }
    return failures;
}

}  // namespace

std::string GameNotFoundText(const std::string& given) {
    return "Nothing was started: " + given + " is not the game (its System\\UT2004.exe or its folder).";
}

std::string MissingPathText(const char* option, const std::string& path) {
    return std::string("Nothing was started: ") + option + " names " + path + ", which does not exist.";
}

int RunBenchmarks(const RunOptions& options, Environment& environment) {
    settings::Choices choices = settings::ReadChoices(settings::SettingsEntries(settings::NewFileBytes()));
    for (const std::string& wrong : {CheckRepeats(options), ApplyRunOptions(options, choices)}) {
        if (!wrong.empty()) {
            Tell(environment, wrong);
            return kExitBadInput;
        }
    }

    Services services = environment.BenchmarkServices();
    ConsoleMessages messages(environment);
    HeldShell shell;
    services.messageBox = &messages;
    services.shell = &shell;
    void* interrupt = environment.InterruptEvent();
    TForm1* running = nullptr;
    // An interrupt during a pause between passes takes the window's Cancel path.
    services.pause = [pause = services.pause, interrupt, &running](unsigned ms) {
        pause(ms);
        if (running != nullptr && Signalled(interrupt)) running->state.CancelRequested = true;
    };

    // The settings file is read, never written: the game it stores and the time limit.
    const std::string settingsPath = settings::SettingsPath(services.exeFolder);
    const sys::IniFile settingsIni(settingsPath);
    settings::SettingsEntries stored;
    const bool haveStored = sys::FileExists(settingsPath) && settings::SettingsEntries::Load(settingsIni, stored).ok();

    if (!options.game.empty()) {
        choices.gamePath = GameProgramFrom(options.game);
        if (choices.gamePath.empty()) {
            Tell(environment, GameNotFoundText(options.game));
            return kExitNotStarted;
        }
    } else if (haveStored) {
        choices.gamePath = settings::ReadChoices(stored).gamePath;
    }
    if (!choices.customDemoPath.empty() && !sys::FileExists(choices.customDemoPath)) {
        Tell(environment, MissingPathText("--custom-demo", choices.customDemoPath));
        return kExitNotStarted;
    }
    if (!choices.resultsPath.empty() && !sys::DirectoryExists(choices.resultsPath)) {
        Tell(environment, MissingPathText("--results", choices.resultsPath));
        return kExitNotStarted;
    }

    TForm1 form(services);
    form.demoSecondsLimit = options.demoLimit ? *options.demoLimit
                                              : (haveStored ? settings::ReadDemoSecondsLimit(settingsIni)
                                                            : settings::kDefaultDemoSeconds);
    form.writeRunRecord = false;
    Progress progress(environment, *services.clock, TickedResolutions(choices));
    form.listener = &progress;
    form.StartUnattended(choices);
    if (!form.RzButton2.Enabled()) {
        environment.Out("Looking for the game...\n");
        form.Button1Click();
        if (!form.RzButton2.Enabled()) {
            form.EndUnattended();
            Tell(environment, kGameNotFoundText);
            return kExitNotStarted;
        }
    }
    environment.Out("Game: " + form.state.GameDir + "\n");
    running = &form;

    std::vector<record::Benchmark> runs;
    std::vector<std::string> reports;
    int planned = options.repeat;
    std::string nextRunLine = RunLine(1, planned);
    int code = kExitOk;
    bool interrupted = false;
    for (int run = 1; run <= planned; ++run) {
        environment.Out(nextRunLine);
        progress.plannedRuns = planned;
        progress.passesStarted = 0;
        const size_t reportsBefore = shell.opened.size();
        const std::string statusBefore = form.Label4.Caption();
        form.Button2Click();
        if (!WaitForEnd(form, interrupt)) {
            EndPassNow(*services.launcher);
            form.lastBenchmark.ended = services.clock->Now();
            form.lastBenchmark.stopped = kInterruptedText;
            runs.push_back(form.lastBenchmark);
            interrupted = true;
            break;
        }
        if (shell.opened.size() > reportsBefore) {
            reports.push_back(shell.opened.back());
            environment.Out("  Report: " + reports.back() + "\n");
        }
        const std::string status = form.Label4.Caption();
        if (progress.passesStarted == 0) {
            // The window's own words, when it had any; a set-up failure was told already.
            if (status != statusBefore) Tell(environment, status);
            code = kExitNotStarted;
            break;
        }
        if (Signalled(interrupt)) {
            if (form.lastBenchmark.stopped == kStatusInterrupted) form.lastBenchmark.stopped = kInterruptedText;
            runs.push_back(form.lastBenchmark);
            interrupted = true;
            break;
        }
        runs.push_back(form.lastBenchmark);
        if (!form.lastBenchmark.stopped.empty()) {
            Tell(environment, status);
            code = kExitStopped;
            break;
        }
        if (status != kStatusSuccess) environment.Out("  " + status + "\n");

        nextRunLine = RunLine(run + 1, planned);
        if (run == planned && options.maxRepeat && run < *options.maxRepeat) {
            const Spread spread = WidestSpread(record::Summarize(record::RecordOfBenchmarks(runs)));
            if (spread.rsdPercent > options.maxRsd) {
                ++planned;
                nextRunLine = ExtraRunLine(run + 1, *options.maxRepeat, spread.where, spread.rsdPercent, options.maxRsd);
            }
        }
    }
    running = nullptr;
    form.EndUnattended();
    if (interrupted) Tell(environment, kInterruptedText);

    if (!runs.empty()) {
        record::RunRecord record = record::RecordOfBenchmarks(runs);
        if (interrupted) record.outcome = record::kOutcomeInterrupted;
        environment.Out("\n" + SummaryTable(record::Summarize(record)));
        const std::string stem = RecordStem(reports.empty() ? std::string() : reports.front(), form);
        const std::vector<std::string> failures = WriteRecord(stem, record);
        if (failures.empty()) {
            environment.Out("Record: " + StemSiblingPath(stem, kRecordJsonExtension) + "\n");
        } else {
            Tell(environment, RecordSaveMessage(failures, std::string()));
            if (code == kExitOk) code = kExitStopped;
        }
    }
    if (options.open && !reports.empty()) environment.Open(reports.back());

    if (interrupted) {
        environment.InterruptHandled();
        return kExitInterrupted;
    }
    if (code != kExitOk) return code;
    // Stopped runs ended the loop above, so what is left to tell is whether a figure is missing.
    return record::OutcomeOf(runs) == record::kOutcomeComplete ? kExitOk : kExitSomeNoFigure;
}

}  // namespace fw::cli
