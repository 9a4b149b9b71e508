/*
 * Turns the words after the program's name into one finished command and its exit code. Run
 * answers help words first, then takes a bare list of records as a comparison, then turns away
 * unknown verbs, and only then lets CLI11 parse the rest into the option structs. The struct of
 * the parsed verb goes to RunBenchmarks, Compare or Share together with the Environment, through
 * which all output passes. Tell and Show pick the console or a message box, so the same paths
 * serve a start without a console. The platform's Environment makes its interrupt and benchmark
 * services on first use and keeps them until it is destroyed.
 */
#include "cli/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iterator>

#include "cli/CompareCommand.h"
#include "cli/HelpTexts.h"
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
    bool OutIsConsole() override { return output_.OutIsConsole(); }
    void Out(const std::string& text) override { output_.Out(text); }
    void Err(const std::string& text) override { output_.Err(text); }
    void ShowMessage(const std::string& text) override { sys::CreateMessageBoxService()->ShowOk(nullptr, text); }
    sys::Status Open(const std::string& path) override {
        return sys::CreateShell()->Open(nullptr, path, sys::kShowNormal);
    }
    std::string TimeText() override {
        const auto clock = sys::CreateClock();
        return ReportTimeText(clock->LongTimeText(clock->Now()));
    }

    // Made on the first call; later calls return the same object, so a caller may keep the
    // reference as long as this environment lives.
    sys::Services& BenchmarkServices() override {
        if (!platform_) {
            platform_ = std::make_unique<sys::PlatformServices>();
            // The capture calls InterruptEvent() once, here, which also creates the interrupt if
            // nobody has asked for it yet. The pause then holds only the bare event, not its
            // owner, so it must not be used after interrupt_ is gone.
            platform_->Get().pause = [event = InterruptEvent()](unsigned ms) { sys::PauseUnless(event, ms); };
        }
        return platform_->Get();
    }
    // Until the first call there is no ConsoleInterrupt at all; from then on each caller gets the
    // event of the same one.
    void* InterruptEvent() override {
        if (!interrupt_) interrupt_ = std::make_unique<sys::ConsoleInterrupt>();
        return interrupt_->Event();
    }
    // Does nothing when no interrupt was ever asked for, so a command may call it without checking
    // first.
    void InterruptHandled() override {
        if (interrupt_) interrupt_->CleanedUp();
    }

private:
    sys::CommandOutput output_;
    // Members are destroyed last to first: platform_ and its pause go before the event they wait
    // on. Swapping the two declarations would leave the pause with a dead event for a moment.
    std::unique_ptr<sys::ConsoleInterrupt> interrupt_;
    std::unique_ptr<sys::PlatformServices> platform_;  // after the interrupt, whose event its pause uses
};

constexpr const char* kLabelByHelp =
    "Calls every record not labelled by hand by these facts, as the CSV names them: display_adapter, "
    "display_driver, processor, renderer, detail, started, ...";

// The numbers of the run verb as typed, read after the parse so that a wrong one is told in words.
struct TypedNumbers {
    // Kept as text, so CLI11 converts nothing and raises no error of its own for a word that is
    // not a number. Run passes on those that were really given to ReadRunNumbers.
    std::string repeat, maxRepeat, maxRsd, demoLimit;
};

// The "run" verb's options, bound to `options` (and `numbers`).
CLI::App* AddRunVerb(CLI::App& app, RunOptions& options, TypedNumbers& numbers) {
    // CLI11 keeps references to the fields bound here and writes them during the parse, so
    // `options` and `numbers` must outlive `app`'s parsing.
    CLI::App* run = app.add_subcommand(
        "run", "Runs benchmarks with no window and waits for their end; prints each pass and figure, then a table "
               "of mean fps. Each run writes its report, the whole command one run record (.json, .csv).");
    // A script may set an option twice: the last one counts.
    run->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // The defaults set above reach only options added after them, so an option of this verb added
    // before that line would not take its last value.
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
    run->add_option("--repeat", numbers.repeat, "Whole benchmarks in a row");
    run->add_option("--max-repeat", numbers.maxRepeat,
                    "After --repeat runs, add runs while a demo's spread is above --max-rsd, up to this many");
    run->add_option("--max-rsd", numbers.maxRsd, "The widest relative standard deviation, in percent (with --max-repeat)");
    run->add_flag("--strict-rsd", options.strictRsd,
                  "Ends with exit code 1 when the spread is still above --max-rsd after --max-repeat runs");
    run->add_option("--demo-limit", numbers.demoLimit,
                    "Seconds a game run may take before it is ended; 0: no limit. By default 900, or the settings "
                    "file's [Run Limits] DemoSeconds");
    run->add_flag("--open", options.open, "Opens the last report at the end");
    // Only options that take a value are listed; the flags --strict-rsd and --open have none to
    // name. get_option throws for a name it does not know, so a renamed option must be changed
    // here too.
    const std::pair<const char*, const char*> valueNames[] = {
        {"--demos", "LIST"},      {"--custom-demo", "PATH"}, {"--resolutions", "LIST"}, {"--detail", "LEVEL"},
        {"--renderer", "NAME"},   {"--game", "PATH"},        {"--results", "DIR"},      {"--figures", "FILE"},
        {"--repeat", "N"},        {"--max-repeat", "M"},     {"--max-rsd", "PERCENT"},  {"--demo-limit", "SECONDS"},
    };
    for (const auto& [option, valueName] : valueNames) run->get_option(option)->type_name(valueName);
    return run;
}

// Compares the whole word, and Run asks it of each argument, so a help word counts even where an
// option's value would stand: "share --png /?" shows the help of share.
bool IsHelpWord(const std::string& a) { return a == "/?" || a == "-?" || a == "-h" || a == "--help"; }

// The counterpart of Tell for text that was asked for: it goes to the standard output, not the
// error output, and is passed on as it is, without a line end added.
void Show(Environment& environment, const std::string& text) {
    if (environment.HasConsole()) {
        environment.Out(text);
    } else {
        environment.ShowMessage(text);
    }
}

// CLI11's words for what is wrong, in the program's: what is wrong and what is allowed.
std::string UsageError(const CLI::ParseError& e, const std::string& verb) {
    // CLI11 puts the offending words after the first ": ", as in "The following argument was not
    // expected: --foo", so `rest` becomes "--foo". Without a colon it stays empty.
    std::string text = e.what();
    const size_t colon = text.find(": ");
    const std::string rest = colon == std::string::npos ? std::string() : text.substr(colon + 2);
    const std::string more = "framewright " + (verb.empty() ? std::string() : verb + " ") + "/? tells more";
    // For "run --foo" this gives: Not an option of run: --foo (framewright run /? tells more).
    if (dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr) {
        return (verb.empty() ? std::string("Not a command or an option: ") : "Not an option of " + verb + ": ") + rest +
               " (" + more + ")";
    }
    // Without a verb, the missing thing is the subcommand that Run requires. With one it is the
    // records, since they are the only required option and only compare and share have them.
    if (dynamic_cast<const CLI::RequiredError*>(&e) != nullptr) {
        if (verb.empty()) return "Say what to do first: run, compare or share (" + more + ")";
        return verb + " needs run records: .json files, or folders of them; for example framewright " + verb +
               " A.json B.json (" + more + ")";
    }
    // find_first_of stops at either a colon or a blank, unlike the find(": ") above, which wants
    // both together. A text starting "--demos: " is thus cut to "--demos". Mismatches that do not
    // begin with an option's name keep CLI11's words, as do all other kinds of error.
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr && text.rfind("--", 0) == 0) {
        return text.substr(0, text.find_first_of(": ")) + " needs a value after it (" + more + ")";
    }
    return text;
}

// What CLI::App::exit prints for a parse that ends in success (--version; CLI11's help flag,
// which the program's help words come before), made without a stream.
std::string SuccessText(const CLI::App& app, const CLI::ParseError& e) {
    // The exception carries the version text itself, which has no line end yet.
    if (dynamic_cast<const CLI::CallForVersion*>(&e) != nullptr) return std::string(e.what()) + "\n";
    if (dynamic_cast<const CLI::CallForAllHelp*>(&e) != nullptr) return app.help("", CLI::AppFormatMode::All);
    if (dynamic_cast<const CLI::CallForHelp*>(&e) != nullptr) return app.help();
    return std::string();
}

}  // namespace

// The line end is for the console only; a message box needs none. Callers therefore pass the text
// without one.
void Tell(Environment& environment, const std::string& text) {
    if (environment.HasConsole()) {
        environment.Err(text + "\n");
    } else {
        environment.ShowMessage(text);
    }
}

// With "--x", "1 to 5" and "9" this gives: --x takes 1 to 5, not "9".
std::string NotTakenText(const std::string& option, const std::string& allowed, const std::string& value) {
    return option + " takes " + allowed + ", not \"" + value + "\"";
}

std::unique_ptr<Environment> CreatePlatformEnvironment() { return std::make_unique<PlatformEnvironment>(); }

// One option or verb among the words makes the whole list a command, even if a folder called "run"
// exists. "A.json --open" is therefore no dropped list, and Run then reports A.json as an unknown
// command. A .json name counts without a look at the disk, whereas any other word must be an
// existing folder.
bool AreDroppedRecords(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    for (const std::string& a : arguments) {
        if (a.empty() || a.front() == '-' || a == "run" || a == "compare" || a == "share") return false;
        if (!IsJsonName(a) && !sys::DirectoryExists(a)) return false;
    }
    return true;
}

// `arguments` starts with the verb, without the program's name. The checks before the parse depend
// on their order, as each one takes words that a later one would call wrong.
int Run(const std::vector<std::string>& arguments, Environment& environment) {
    const std::string verb = arguments.empty() ? std::string() : arguments.front();
    // Asked before the parse, so that "compare /?" shows help instead of complaining about missing
    // records. A first word that is no verb, as in "foo /?", gets the main help.
    if (std::any_of(arguments.begin(), arguments.end(), IsHelpWord)) {
        Show(environment, verb == "run"       ? RunHelp()
                          : verb == "compare" ? CompareHelp()
                          : verb == "share"   ? ShareHelp()
                                              : MainHelp());
        return kExitOk;
    }
    // Must come before the check of the verb, which would refuse the first file name as an unknown
    // command. The page is opened at the end because no --open could be typed.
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
    // Exactly one verb must be given; otherwise the parse throws the RequiredError that UsageError
    // puts into words.
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string(kToolName) + " " + kToolVersion);
    // The three option structs live beside `app` until Run returns, since CLI11 writes into them
    // by reference. Only the parsed verb's struct is used afterwards.
    RunOptions run;
    TypedNumbers numbers;
    CLI::App* runVerb = AddRunVerb(app, run, numbers);
    CompareOptions compare;
    CLI::App* compareVerb = app.add_subcommand("compare", "Writes one page comparing run records (.json).");
    compareVerb->add_option("records", compare.records,
                            "The run records, the first one the base of the changes, and folders of them: every "
                            "record in a folder, in the order of their start times.")
        ->required();
    // An option bound to a list would otherwise swallow the words after its value: in "compare
    // --label A.json=Old A.json B.json" the two files would become labels. Limited to one value
    // each, --label is repeated for further labels, and the files stay records.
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
    const auto verbs = app.get_subcommands([&verb](CLI::App* v) { return v->check_name(verb); });
    // A first word starting with a dash goes on to the parser, which is how --version gets there.
    // No arguments at all are answered here too, with an empty name in the quotes.
    if (verb.empty() || (verb.front() != '-' && verbs.empty())) {
        Tell(environment, "There is no command \"" + verb + "\": use run, compare or share (framewright /? tells more)");
        return kExitBadInput;
    }

    // The parser skips the first entry as the program's name. The others point into the strings of
    // `arguments`, which must stay unchanged until the parse is over.
    std::vector<const char*> argv{"framewright"};
    for (const std::string& a : arguments) argv.push_back(a.c_str());
    try {
        // CLI11 throws not only for wrong input but also to stop early for --version; the exit
        // code of the exception, 0 or not, tells the two apart.
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) {  // --version
            Show(environment, SuccessText(app, e));
            return kExitOk;
        }
        // An unknown first word, such as a mistyped option, is not passed as the verb, so the
        // message points to the general help.
        Tell(environment, UsageError(e, verbs.empty() ? std::string() : verb));
        return kExitBadInput;
    }
    if (runVerb->parsed()) {
        RunNumberTexts texts;
        const std::pair<const char*, const std::string*> typed[] = {
            {"--repeat", &numbers.repeat}, {"--max-repeat", &numbers.maxRepeat},
            {"--max-rsd", &numbers.maxRsd}, {"--demo-limit", &numbers.demoLimit}};
        // Paired with `typed` by index, so both lists must keep the same order. A text is copied
        // only if its option was given, so the optional tells an empty value from an option left
        // out.
        std::optional<std::string>* into[] = {&texts.repeat, &texts.maxRepeat, &texts.maxRsd, &texts.demoLimit};
        for (size_t i = 0; i < std::size(typed); ++i) {
            if (runVerb->count(typed[i].first) > 0) *into[i] = *typed[i].second;
        }
        // An empty answer means that all the numbers were accepted; anything else is the complaint
        // to show, and no benchmark is started.
        if (const std::string wrong = ReadRunNumbers(texts, run); !wrong.empty()) {
            Tell(environment, wrong);
            return kExitBadInput;
        }
        return RunBenchmarks(run, environment);
    }
    if (compareVerb->parsed()) return Compare(compare, environment);
    if (shareVerb->parsed()) return Share(share, environment);
    // Not reached in practice, because a parse without a verb has already thrown; it gives the
    // function a result on every path.
    return kExitBadInput;
}

}  // namespace fw::cli
