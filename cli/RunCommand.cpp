#include "cli/RunCommand.h"

#include <algorithm>

#include "cli/LocateGame.h"
#include "cli/RunFigures.h"
#include "cli/RunProgress.h"
#include "cli/RunSeries.h"
#include "game/GameFiles.h"
#include "record/FromBenchmark.h"
#include "record/Summary.h"
#include "results/Report.h"
#include "results/RunRecordFiles.h"
#include "settings/SettingsFile.h"
#include "sys/Files.h"
#include "sys/Shell.h"

namespace fw::cli {

namespace {

// What the settings file beside the program holds for the verb, which reads it and never
// writes it: the game it stores and the game runs' time limit.
struct StoredSettings {
    std::string path;
    std::string gamePath;
    unsigned demoSeconds = settings::kDefaultDemoSeconds;
};

StoredSettings ReadStoredSettings(const std::string& exeFolder) {
    StoredSettings stored;
    stored.path = settings::SettingsPath(exeFolder);
    const sys::IniFile ini(stored.path);
    settings::SettingsEntries entries;
    if (sys::FileExists(stored.path) && settings::SettingsEntries::Load(ini, entries).ok()) {
        stored.gamePath = settings::ReadChoices(entries).gamePath;
        stored.demoSeconds = settings::ReadDemoSecondsLimit(ini);
    }
    return stored;
}

// The folder of a file's full path, ending in a backslash; empty when the path has none.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A file or folder the options name that must exist before anything starts; empty when all do.
// The figures file's folder counts too: a benchmark that could not hand its figures over at the
// end would have run for nothing.
std::string MissingPath(const BenchmarkPlan& plan, const std::string& figuresPath) {
    if (!plan.customDemoPath.empty() && !sys::FileExists(plan.customDemoPath)) {
        return UnusablePathText("--custom-demo", plan.customDemoPath, false);
    }
    if (!plan.resultsFolder.empty() && !sys::DirectoryExists(plan.resultsFolder)) {
        return UnusablePathText("--results", plan.resultsFolder, true);
    }
    if (const std::string folder = FolderOf(figuresPath); !folder.empty() && !sys::DirectoryExists(folder)) {
        return UnusablePathText("--figures", folder, true);
    }
    return std::string();
}

// The report path whose stem the record takes: the first report's; without a report, the name
// a report would have taken. Empty when every name is taken.
std::string RecordStem(const SeriesResult& series, const BenchmarkPlan& plan, const std::string& exeFolder) {
    if (!series.reports.empty()) return series.reports.front();
    return ReportPlaceFor(plan.resultsFolder, plan.gameDir, exeFolder, series.startTimeText).FirstUnusedPath();
}

// The record of every run, as JSON and CSV, and the summary table; false when it could not be
// written (told, with each path and reason).
bool WriteSeriesRecord(const record::RunRecord& record, const SeriesResult& series, const BenchmarkPlan& plan,
                       const std::string& exeFolder, Environment& environment) {
    const std::vector<record::SummaryRow> summary = record::Summarize(record);
    // After an interrupt, a table of nothing but "no figure" would only say what was not measured.
    const bool anyFigure = std::any_of(summary.begin(), summary.end(), [](const auto& row) { return row.stats.n > 0; });
    if (anyFigure || !series.interrupted) environment.Out("\n" + SummaryTable(summary) + SummaryNotes(summary));
    const std::string stem = RecordStem(series, plan, exeFolder);
    std::vector<std::string> failures;
    if (stem.empty()) failures.push_back("every name for the record is taken");
    for (const RecordFile& file : stem.empty() ? std::vector<RecordFile>() : RunRecordFiles(stem, record)) {
        if (sys::Status s = sys::WriteFileReplacing(file.path, file.bytes); !s) failures.push_back(s.message());
    }
    if (!failures.empty()) {
        Tell(environment, RecordSaveMessage(failures, std::string()));
        return false;
    }
    environment.Out("Record: " + StemSiblingPath(stem, kRecordJsonExtension) + "\n");
    return true;
}

// The record's figures in the lines for programs; false when they could not be written (told).
bool WriteFigures(const record::RunRecord& record, const std::string& path, Environment& environment) {
    if (sys::Status s = sys::WriteFileReplacing(path, FiguresText(record)); !s) {
        Tell(environment, FiguresNotSavedText(s.message()));
        return false;
    }
    environment.Out("Figures: " + path + "\n");
    return true;
}

record::Repeats RepeatsOf(const RunOptions& options, const Spread& spread, bool ranToItsEnd) {
    record::Repeats r;
    r.repeat = options.repeat;
    r.maxRepeat = options.maxRepeat;
    if (options.maxRepeat) {
        r.maxRsd = options.maxRsd;
        if (ranToItsEnd) r.targetMet = spread.rsdPercent <= options.maxRsd;
    }
    if (!spread.where.empty()) {
        r.widestRsd = spread.rsdPercent;
        r.widest = spread.where;
    }
    return r;
}

}  // namespace

std::string MissingPathText(const char* option, const std::string& path) {
    return std::string("Nothing was started: ") + option + " names " + path + ", which does not exist.";
}

std::string TooLongPathText(const char* option, const std::string& path) {
    return std::string("Nothing was started: ") + option + " names " + path + ", which is " + sys::TooLongText(path) +
           ".";
}

std::string FileNotFolderText(const char* option, const std::string& path) {
    return std::string("Nothing was started: ") + option + " names " + path + ", which is a file, not a folder.";
}

std::string UnusablePathText(const char* option, const std::string& path, bool folder) {
    if (sys::IsTooLong(path)) return TooLongPathText(option, path);
    if (folder && sys::FileExists(path)) return FileNotFolderText(option, path);
    return MissingPathText(option, path);
}

std::string FiguresNotSavedText(const std::string& reason) { return "The figures could not be saved: " + reason; }

int RunBenchmarks(const RunOptions& options, Environment& environment) {
    BenchmarkPlan plan;
    plan.writeRunRecord = false;  // one record for all the runs, written here
    for (const std::string& wrong : {CheckRepeats(options), ApplyRunOptions(options, plan)}) {
        if (!wrong.empty()) {
            Tell(environment, wrong);
            return kExitBadInput;
        }
    }
    const std::string figuresPath = options.figures.empty() ? std::string() : sys::FullPath(options.figures);
    if (const std::string missing = MissingPath(plan, figuresPath); !missing.empty()) {
        Tell(environment, missing);
        return kExitNotStarted;
    }

    sys::Services& services = environment.BenchmarkServices();
    const StoredSettings stored = ReadStoredSettings(services.exeFolder);
    const std::optional<LocatedGame> game = LocateGame(options.game, stored.gamePath, stored.path, services, environment);
    if (!game) return kExitNotStarted;
    environment.Out(GameLine(*game));
    plan.gameDir = game->gameDir;
    plan.demoSecondsLimit = options.demoLimit.value_or(stored.demoSeconds);

    const SeriesResult series = RunSeries(plan, options, services, environment);
    if (series.interrupted) Tell(environment, kInterruptedText);

    bool recorded = true;
    bool missedTarget = false;
    if (!series.runs.empty()) {
        record::RunRecord record = record::RecordOfBenchmarks(series.runs);
        if (series.interrupted) record.outcome = record::kOutcomeInterrupted;
        const Spread spread = WidestSpread(record::Summarize(record));
        record.repeats = RepeatsOf(options, spread, !series.interrupted && series.exitCode == kExitOk);
        missedTarget = record.repeats->targetMet == false;
        recorded = WriteSeriesRecord(record, series, plan, services.exeFolder, environment);
        if (!figuresPath.empty()) recorded = WriteFigures(record, figuresPath, environment) && recorded;
        if (missedTarget) {
            environment.Out(MissedSpreadLine(spread, options.maxRsd, static_cast<int>(series.runs.size())));
        }
    }
    if (options.open && !series.reports.empty()) {
        if (sys::Status opened = environment.Open(series.reports.back()); !opened) {
            Tell(environment, sys::NotOpenedText("report", series.reports.back(), opened.message()));
        }
    }

    if (series.interrupted) {
        environment.InterruptHandled();
        return kExitInterrupted;
    }
    if (series.exitCode != kExitOk) return series.exitCode;
    if (!recorded) return kExitStopped;
    // Stopped runs end the series early, so what is left to tell is whether a figure is missing.
    if (record::OutcomeOf(series.runs) != record::kOutcomeComplete) return kExitSomeNoFigure;
    // The figures are all there; a spread above the target fails the run only when asked to.
    return missedTarget && options.strictRsd ? kExitSomeNoFigure : kExitOk;
}

}  // namespace fw::cli
