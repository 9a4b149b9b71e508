#include "cli/CommandLine.h"

#include <sstream>

#include <CLI/CLI.hpp>

#include "cli/CompareCommand.h"
#include "results/Report.h"
#include "sys/Clock.h"
#include "sys/CommandOutput.h"
#include "sys/Dialogs.h"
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

private:
    sys::CommandOutput output_;
};

bool EndsWithJson(const std::string& argument) {
    static const std::string kJson = ".json";
    if (argument.size() <= kJson.size()) return false;
    for (size_t i = 0; i < kJson.size(); ++i) {
        char c = argument[argument.size() - kJson.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kJson[i]) return false;
    }
    return true;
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
        if (a.empty() || a.front() == '-' || !EndsWithJson(a)) return false;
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
    CompareOptions compare;
    CLI::App* compareVerb = app.add_subcommand("compare", "Writes one page comparing run records (.json).");
    compareVerb->add_option("records", compare.records, "The run records, the first one the base of the changes.")
        ->required();
    compareVerb->add_option("-o,--output", compare.output,
                            "The page to write; by default compare_<time>_.htm beside the first record.");
    compareVerb->add_flag("--open", compare.open, "Opens the page when it is written.");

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
    if (compareVerb->parsed()) return Compare(compare, environment);
    return kExitBadInput;
}

}  // namespace fw::cli
