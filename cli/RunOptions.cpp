/*
 * Turns the run verb's typed words into a BenchmarkPlan and its typed numbers into RunOptions. The
 * lists of accepted words in the error texts are built from the same tables the matching uses, so
 * a new table entry appears in both. Each reader returns an empty string on success or a sentence
 * naming the option, and stops at the first problem. ReadRunNumbers has to fill the options before
 * CheckRepeats compares them. After a failure the plan or options may be half filled and must not
 * be used.
 */
#include "cli/RunOptions.h"

#include <type_traits>

#include "cli/CommandLine.h"
#include "game/Renderers.h"
#include "settings/SettingsFile.h"
#include "sys/Files.h"
#include "text/Text.h"

namespace fw::cli {

namespace {

// "custom=PATH": the custom detail level's word and the file.
std::string CustomPrefix() { return std::string(kDetailLevels[kDetailCustom].optionWord) + "="; }

// "a, b or c"
std::string WordList(const std::vector<std::string>& words) {
    std::string list;
    for (size_t i = 0; i < words.size(); ++i) {
        // The last word is joined with "or" and earlier ones with a comma; a single word gets no
        // joiner.
        if (i > 0) list += i + 1 == words.size() ? " or " : ", ";
        list += words[i];
    }
    return list;
}

// The count may be smaller than the table, which lets DetailWords stop before the custom entry and
// add its own spelling of it.
template <typename Table>
std::vector<std::string> OptionWords(const Table& table, size_t count) {
    std::vector<std::string> words;
    for (size_t i = 0; i < count; ++i) words.emplace_back(table[i].optionWord);
    return words;
}

// Lower-cases each item and strips its outer blanks, so "Flyby , ALL" gives "flyby" and "all" and
// later comparisons can be exact.
std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> items;
    for (std::string_view item : text::Split(list, ',')) items.push_back(text::LowerAscii(text::Trim(item, " ")));
    return items;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string DemoNames() {
    std::string names = "all, botmatch, flyby";
    for (const Demo& d : kDemos) names += ", " + DemoOptionName(d.caption);
    return names;
}

std::string ResolutionNames() { return "all, " + ResolutionWords(); }

std::string ApplyDemos(const std::string& list, DemoTicks& ticks) {
    // Clearing first makes the list replace whatever the plan had ticked; the items then add up,
    // and naming a demo twice changes nothing.
    ticks = {};
    for (const std::string& item : SplitList(list)) {
        bool known = false;
        for (size_t i = 0; i < kDemoCount; ++i) {
            const Demo& d = kDemos[i];
            const bool kindMatches = (item == "botmatch" && d.kind == DemoKind::Botmatch) ||
                                     (item == "flyby" && d.kind == DemoKind::Flyby);
            // One item can tick many demos, so the loop runs through the whole table instead of
            // stopping at the first match.
            if (item == "all" || kindMatches || item == DemoOptionName(d.caption)) {
                ticks[i] = true;
                known = true;
            }
        }
        if (!known) return "--demos: no demo is called " + Quoted(item) + "; use " + DemoNames() + ".";
    }
    return std::string();
}

std::string ApplyResolutions(const std::string& list, ResolutionTicks& ticks) {
    ticks = {};
    for (const std::string& item : SplitList(list)) {
        bool known = false;
        for (size_t i = 0; i < kResolutionCount; ++i) {
            if (item == "all" || item == ResolutionOptionName(i)) {
                ticks[i] = true;
                known = true;
            }
        }
        if (!known) return "--resolutions: there is no resolution " + Quoted(item) + "; use " + ResolutionNames() + ".";
    }
    return std::string();
}

}  // namespace

// Letters and digits are kept in lower case, and each run of other characters becomes one dash. In
// "Botmatch - Bridge of Fate" the blank after "Botmatch" adds a dash, then the hyphen and next
// blank add nothing because the name already ends in one. Captions that differ only in punctuation
// would therefore share a name.
std::string DemoOptionName(const char* caption) {
    std::string name;
    for (const char* p = caption; *p != '\0'; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            name += text::LowerAscii(std::string_view(p, 1));
        } else if (!name.empty() && name.back() != '-') {
            name += '-';
        }
    }
    while (!name.empty() && name.back() == '-') name.pop_back();
    return name;
}

std::string ResolutionOptionName(std::size_t resolution) {
    const Resolution& r = kResolutions[resolution];
    return std::string(r.widthText) + "x" + r.heightText;
}

std::string ResolutionWords() {
    std::string words;
    for (size_t i = 0; i < kResolutionCount; ++i) words += (i > 0 ? ", " : "") + ResolutionOptionName(i);
    return words;
}

std::string RendererWords() { return WordList(OptionWords(kRenderers, kRendererCount)); }

std::string DetailWords() {
    // The count passed is the custom level's index, so only the levels before it are listed here.
    std::vector<std::string> words = OptionWords(kDetailLevels, kDetailCustom);
    words.push_back(CustomPrefix() + "PATH");
    return WordList(words);
}

std::string ApplyRunOptions(const RunOptions& options, BenchmarkPlan& plan) {
    if (std::string e = ApplyDemos(options.demos, plan.demos); !e.empty()) return e;
    if (std::string e = ApplyResolutions(options.resolutions, plan.resolutions); !e.empty()) return e;

    // -1 marks "no match yet"; after the loop it can only mean that the word is unknown.
    plan.renderer = -1;
    for (size_t i = 0; i < kRendererCount; ++i) {
        if (text::LowerAscii(options.renderer) == kRenderers[i].optionWord) plan.renderer = static_cast<int>(i);
    }
    if (plan.renderer < 0) {
        return "--renderer: there is no renderer " + Quoted(options.renderer) + "; use " + RendererWords() + ".";
    }

    const std::string detail = text::LowerAscii(options.detail);
    const std::string customPrefix = CustomPrefix();
    plan.detail = -1;
    plan.customIniPath.clear();
    // A bare "custom=" fails the size test and falls to the loop, which skips the custom level, so
    // it is refused like any unknown word. Plain "custom" is refused the same way.
    if (detail.rfind(customPrefix, 0) == 0 && detail.size() > customPrefix.size()) {
        plan.detail = kDetailCustom;
        // The path is cut from the text as typed, not from the lower-cased copy, so its letter
        // case survives in messages and in the plan.
        plan.customIniPath = sys::FullPath(options.detail.substr(customPrefix.size()));
    } else {
        for (size_t i = 0; i < kDetailCount; ++i) {
            if (i != kDetailCustom && detail == kDetailLevels[i].optionWord) plan.detail = static_cast<int>(i);
        }
    }
    if (plan.detail < 0) {
        return "--detail: there is no detail level " + Quoted(options.detail) + "; use " + DetailWords() + ".";
    }
    // This depends on both choices, so it must follow the two checks for -1; the cast would turn
    // -1 into a huge index.
    if (!DetailAllowed(plan.renderer, static_cast<size_t>(plan.detail))) {
        return "--detail: the software renderer runs at maximum detail only, not " + Quoted(options.detail) + ".";
    }

    // Relative paths become full ones here, but whether they exist is checked later, by
    // MissingPath in the run command.
    plan.customDemoPath = options.customDemo.empty() ? std::string() : sys::FullPath(options.customDemo);
    plan.customDemoTicked = !options.customDemo.empty();
    plan.resultsFolder = options.results.empty() ? std::string() : sys::FullPath(options.results);
    return std::string();
}

std::string ReadRunNumbers(const RunNumberTexts& texts, RunOptions& options) {
    auto whole = [](const std::optional<std::string>& text, const char* option, long long low, long long high,
                    const char* what, auto& into) -> std::string {
        // An option that was not typed leaves its target untouched, so the default stays.
        if (!text) return std::string();
        const std::optional<long long> n = text::Integer(text::Trim(*text));
        if (!n || *n < low || *n > high) {
            return NotTakenText(option, std::string("a whole number ") + what + "from " + std::to_string(low) + " to " +
                                            std::to_string(high),
                                *text);
        }
        // The range test above comes first, so a number too large for the target type is refused
        // before it is narrowed.
        into = static_cast<std::remove_reference_t<decltype(into)>>(*n);
        return std::string();
    };
    // These two options are optional fields, so they are read into plain locals and copied only
    // when the text was given. Otherwise an absent --demo-limit would become 0, which means no
    // limit, and hide the stored setting.
    int maxRepeat = 0;
    unsigned demoLimit = 0;
    // All three calls run before the loop looks at their results, so --repeat may already be
    // stored when --max-repeat is refused. The first wrong option in this order is the one told.
    for (std::string wrong : {whole(texts.repeat, "--repeat", 1, 1000, "", options.repeat),
                              whole(texts.maxRepeat, "--max-repeat", 2, 1000, "", maxRepeat),
                              whole(texts.demoLimit, "--demo-limit", 0, settings::kMaxDemoSeconds, "of seconds ",
                                    demoLimit)}) {
        if (!wrong.empty()) return wrong;
    }
    if (texts.maxRepeat) options.maxRepeat = maxRepeat;
    if (texts.demoLimit) options.demoLimit = demoLimit;
    if (texts.maxRsd) {
        const std::optional<double> rsd = text::PlainDecimal(text::Trim(*texts.maxRsd));
        if (!rsd || *rsd > 100) return NotTakenText("--max-rsd", "a percentage from 0 to 100", *texts.maxRsd);
        options.maxRsd = *rsd;
        // The target has a default of 3.5, so its value alone cannot show whether the user typed
        // it; CheckRepeats needs this flag.
        options.maxRsdGiven = true;
    }
    return std::string();
}

std::string CheckRepeats(const RunOptions& options) {
    // Equal numbers are refused too: with --repeat 3, --max-repeat 3 leaves no room for an added
    // run, while 4 allows one.
    if (options.maxRepeat && *options.maxRepeat <= options.repeat) {
        return "--max-repeat: " + std::to_string(*options.maxRepeat) + " must be more than --repeat (" +
               std::to_string(options.repeat) + ").";
    }
    if (options.maxRsdGiven && !options.maxRepeat) return kMaxRsdAloneText;
    // The run command judges the target only when maxRepeat is set, so without it a strict run
    // could never fail.
    if (options.strictRsd && !options.maxRepeat) return kStrictRsdAloneText;
    return std::string();
}

}  // namespace fw::cli
