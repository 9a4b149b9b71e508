#include "cli/CommandLine.h"

#include <sstream>

#include <CLI/CLI.hpp>

#include "cli/CompareCommand.h"
#include "cli/RunCommand.h"
#include "cli/ShareCommand.h"
#include "product/MakerInfo.h"
#include "results/Report.h"
#include "settings/SettingsFile.h"
#include "sys/Clock.h"
#include "sys/CommandOutput.h"
#include "sys/ConsoleInterrupt.h"
#include "sys/Dialogs.h"
#include "sys/Files.h"
#include "sys/MessageLoop.h"
#include "sys/Shell.h"

namespace fw::cli {

namespace {

class PlatformEnvironment : public Environment {
public:
    bool HasConsole() override { return output_.Available(); }
    void Out(const std::string& text) override { output_.Out(text); }
    void Err(const std::string& text) override { output_.Err(text); }
    void ShowMessage(const std::string& text) override { sys::CreateMessageBoxService()->ShowOk(nullptr, text); }
    void Open(const std::string& path) override { sys::CreateShell()->Open(nullptr, path, sys::kShowNormal); }
    std::string TimeText() override {
        const auto clock = sys::CreateClock();
        return ReportTimeText(clock->LongTimeText(clock->Now()));
    }

    Services& BenchmarkServices() override {
        if (!platform_) {
            platform_ = std::make_unique<PlatformServices>();
            platform_->Get().pause = [event = InterruptEvent()](unsigned ms) { sys::PauseUnless(event, ms); };
        }
        return platform_->Get();
    }
    void* InterruptEvent() override {
        if (!interrupt_) interrupt_ = std::make_unique<sys::ConsoleInterrupt>();
        return interrupt_->Event();
    }
    void InterruptHandled() override {
        if (interrupt_) interrupt_->CleanedUp();
    }

private:
    sys::CommandOutput output_;
    std::unique_ptr<sys::ConsoleInterrupt> interrupt_;
    std::unique_ptr<PlatformServices> platform_;  // after the interrupt, whose event its pause uses
};

constexpr const char* kLabelByHelp =
    "Calls every record not labelled by hand by these facts, as the CSV names them: display_adapter, "
    "display_driver, processor, renderer, detail, started, ...";

// The "run" verb's options, bound to `options`.
CLI::App* AddRunVerb(CLI::App& app, RunOptions& options) {
    CLI::App* run = app.add_subcommand(
        "run", "Runs benchmarks with no window and waits for their end; prints each pass and figure, then a table "
               "of mean fps. Each run writes its report, the whole command one run record (.json, .csv).");
    // A script may set an option twice: the last one counts.
    run->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    run->add_option("--demos", options.demos,
                    "all, botmatch, flyby, or demos named after their captions (botmatch-bridge-of-fate, "
                    "flyby-rankin, ...), comma-separated")
        ->capture_default_str();
    run->add_option("--custom-demo", options.customDemo, "A custom demo file to run as well");
    run->add_option("--resolutions", options.resolutions, "all, or " + ResolutionWords() + ", comma-separated")
        ->capture_default_str();
    run->add_option("--detail", options.detail, DetailWords())->capture_default_str();
    run->add_option("--renderer", options.renderer, RendererWords())->capture_default_str();
    run->add_option("--game", options.game,
                    "The game's System\\UT2004.exe or its folder; by default the window's, else found as the window "
                    "finds it");
    run->add_option("--results", options.results, "The folder for reports and the record; by default the game's "
                                                  "Benchmark\\Results");
    run->add_option("--figures", options.figures,
                    "Also writes every figure to this file, a line each for programs: run, resolution, demo, "
                    "fps (or none)");
    run->add_option("--repeat", options.repeat, "Whole benchmarks in a row")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    run->add_option("--max-repeat", options.maxRepeat,
                    "After --repeat runs, add runs while a demo's spread is above --max-rsd, up to this many")
        ->check(CLI::Range(2, 1000));
    run->add_option("--max-rsd", options.maxRsd, "The widest relative standard deviation, in percent (with --max-repeat)")
        ->check(CLI::Range(0.0, 100.0))
        ->each([&options](const std::string&) { options.maxRsdGiven = true; })
        ->capture_default_str();
    run->add_flag("--strict-rsd", options.strictRsd,
                  "Ends with exit code 1 when the spread is still above --max-rsd after --max-repeat runs");
    run->add_option("--demo-limit", options.demoLimit,
                    "Seconds a game run may take before it is ended; 0: no limit. By default 900, or the settings "
                    "file's [Run Limits] DemoSeconds")
        ->check(CLI::Range(0u, settings::kMaxDemoSeconds));
    run->add_flag("--open", options.open, "Opens the last report at the end");
    const std::pair<const char*, const char*> valueNames[] = {
        {"--demos", "LIST"},      {"--custom-demo", "PATH"}, {"--resolutions", "LIST"}, {"--detail", "LEVEL"},
        {"--renderer", "NAME"},   {"--game", "PATH"},        {"--results", "DIR"},      {"--figures", "FILE"},
        {"--repeat", "N"},        {"--max-repeat", "M"},     {"--max-rsd", "PERCENT"},  {"--demo-limit", "SECONDS"},
    };
    for (const auto& [option, valueName] : valueNames) run->get_option(option)->type_name(valueName);
    return run;
}

}  // namespace

void Tell(Environment& environment, const std::string& text) {
    if (environment.HasConsole()) {
        environment.Err(text + "\n");
    } else {
        environment.ShowMessage(text);
    }
}

std::unique_ptr<Environment> CreatePlatformEnvironment() { return std::make_unique<PlatformEnvironment>(); }

bool AreDroppedRecords(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    for (const std::string& a : arguments) {
        if (a.empty() || a.front() == '-' || a == "run" || a == "compare" || a == "share") return false;
        if (!IsJsonName(a) && !sys::DirectoryExists(a)) return false;
    }
    return true;
}

int Run(const std::vector<std::string>& arguments, Environment& environment) {
    if (AreDroppedRecords(arguments)) {
        CompareOptions dropped;
        dropped.records = arguments;
        dropped.open = true;
        return Compare(dropped, environment);
    }

    CLI::App app{"Framewright benchmarks the Unreal Tournament 2004 demo. Started without arguments, it "
                 "shows its window.",
                 "framewright"};
    // Paths such as /tmp/a.json (Wine) must not read as Windows-style options.
    app.allow_windows_style_options(false);
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string(kToolName) + " " + kToolVersion);
    RunOptions run;
    CLI::App* runVerb = AddRunVerb(app, run);
    CompareOptions compare;
    CLI::App* compareVerb = app.add_subcommand("compare", "Writes one page comparing run records (.json).");
    compareVerb->add_option("records", compare.records,
                            "The run records, the first one the base of the changes, and folders of them: every "
                            "record in a folder, in the order of their start times.")
        ->required();
    compareVerb->add_option("--label", compare.labels,
                            "FILE=TEXT: the page and the CSV call the record FILE (its path or file name) TEXT. "
                            "By default the ranking and the CSV call each record by what tells it apart (display "
                            "adapter, processor, renderer, detail, start time), the grouped view by its file name.")
        ->allow_extra_args(false)
        ->type_name("FILE=TEXT");
    compareVerb->add_option("--label-by", compare.labelBy, kLabelByHelp)->type_name("FACT,FACT");
    compareVerb->add_option("--view", compare.view,
                            "ranking: per resolution and demo a bar per record, fastest first; grouped: per "
                            "resolution a group of bars per demo. By default ranking from 5 records on.")
        ->check(CLI::IsMember({"ranking", "grouped"}))
        ->type_name("VIEW");
    compareVerb->add_option("-o,--output", compare.output,
                            "The page to write; by default compare_<time>_.htm beside the first record.")
        ->type_name("PAGE");
    compareVerb->add_option("--csv", compare.csv,
                            "Also writes every figure of every record as one CSV table, to this file.")
        ->type_name("PATH");
    compareVerb->add_flag("--open", compare.open, "Opens the page when it is written.");
    ShareOptions share;
    CLI::App* shareVerb = app.add_subcommand(
        "share", "Prints the records' figures as a table ready to paste into a forum post, a comment or a mail.");
    shareVerb->add_option("records", share.records,
                          "The run records, and folders of them, as compare takes them.")
        ->required();
    shareVerb->add_option("--format", share.format,
                          "bbcode (phpBB boards), markdown (Reddit, GitHub) or text (columns aligned with blanks).")
        ->capture_default_str()
        ->type_name("FORMAT");
    shareVerb->add_option("--png", share.png, "Also draws the figures as a picture of 800 pixels across, to this file.")
        ->type_name("FILE");
    shareVerb->add_option("--label", share.labels, "FILE=TEXT: calls the record FILE (its path or file name) TEXT.")
        ->allow_extra_args(false)
        ->type_name("FILE=TEXT");
    shareVerb->add_option("--label-by", share.labelBy, kLabelByHelp)->type_name("FACT,FACT");

    // CLI11 would call an unknown verb a missing one.
    const std::string verb = arguments.empty() ? std::string() : arguments.front();
    const auto verbs = app.get_subcommands([&verb](CLI::App* v) { return v->check_name(verb); });
    if (verb.empty() || (verb.front() != '-' && verbs.empty())) {
        Tell(environment, "Unknown command: " + verb + "\nRun with --help for more information.");
        return kExitBadInput;
    }

    std::vector<const char*> argv{"framewright"};
    for (const std::string& a : arguments) argv.push_back(a.c_str());
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::ParseError& e) {
        std::ostringstream out;
        std::ostringstream err;
        const int code = app.exit(e, out, err);
        if (code == 0) {  // help asked for
            if (environment.HasConsole()) {
                environment.Out(out.str());
            } else {
                environment.ShowMessage(out.str());
            }
            return kExitOk;
        }
        std::string text = err.str();
        while (!text.empty() && text.back() == '\n') text.pop_back();
        Tell(environment, text);
        return kExitBadInput;
    }
    if (runVerb->parsed()) return RunBenchmarks(run, environment);
    if (compareVerb->parsed()) return Compare(compare, environment);
    if (shareVerb->parsed()) return Share(share, environment);
    return kExitBadInput;
}

}  // namespace fw::cli
