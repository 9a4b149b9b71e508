/*
 * Turns the text of the control file into a RunControl for one run. ReadRunControl builds a chain
 * of sections for the map and kind of run, looks each key up through it, and converts the text to
 * a number, a switch or a list. A number that is unreadable or out of range leaves the default in
 * place. FigureInTurn picks from the resulting list by the count of earlier runs.
 */
#include "ControlFile.h"

#include <climits>
#include <cstdlib>
#include <vector>

#include "CommandLine.h"
#include "IniText.h"

namespace fw::standin {

namespace {

// Keeps a reference to the content, which must outlive the chain. The section names run from the
// most specific to the general one, and Find relies on that order.
class SectionChain {
public:
    SectionChain(const std::string& content, const std::string& map, RunKind kind) : content_(content) {
        sections_ = {"StandIn:" + map + (kind == RunKind::Flyby ? ":flyby" : ":botmatch"), "StandIn:" + map,
                     "StandIn"};
    }

    std::optional<std::string> Find(const std::string& key) const {
        for (const std::string& section : sections_) {
            if (auto value = FindIniValue(content_, section, key)) return Unquoted(*value);
        }
        return std::nullopt;
    }

    // The first section with the key decides even when it says no: Hang=0 for a map overrides
    // Hang=1 in [StandIn].
    bool Switch(const std::string& key) const {
        auto value = Find(key);
        return value && (*value == "1" || EqualsNoCase(*value, "true") || EqualsNoCase(*value, "yes"));
    }

private:
    static std::string Unquoted(const std::string& value) {
        // Removes one pair of quotes at most; the length check keeps a lone quote from counting as
        // both ends.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
        return value;
    }

    const std::string& content_;
    std::vector<std::string> sections_;
};

}  // namespace

// Accepts an optional minus and digits, at most 12 characters after trimming, so the sum cannot
// overflow. On failure `value` stays untouched.
bool ParseWholeNumber(const std::string& text, long long& value) {
    std::string t = TrimBlanks(text);
    size_t i = (!t.empty() && t[0] == '-') ? 1 : 0;
    if (i == t.size() || t.size() > 12) return false;
    long long v = 0;
    for (size_t k = i; k < t.size(); ++k) {
        if (t[k] < '0' || t[k] > '9') return false;
        v = v * 10 + (t[k] - '0');
    }
    value = i ? -v : v;
    return true;
}

// `figures` must not be empty, as its size is the divisor. For 50, 60, 70 and four earlier runs, 4
// % 3 is 1, which gives 60.
std::string FigureInTurn(const std::vector<std::string>& figures, size_t earlierRuns) {
    return figures[earlierRuns % figures.size()];
}

RunControl ReadRunControl(const std::string& content, const std::string& map, RunKind kind) {
    SectionChain chain(content, map, kind);
    RunControl control;
    long long number = 0;
    if (auto v = chain.Find("RunTimeMs"); v && ParseWholeNumber(*v, number) && number >= 0 && number <= UINT_MAX) {
        control.runTimeMs = static_cast<unsigned>(number);
    }
    control.figure = chain.Find("Figure");
    if (auto v = chain.Find("Figures")) {
        size_t start = 0;
        for (;;) {
            const size_t comma = v->find(',', start);
            // Without a further comma the rest of the text is taken. Empty pieces are kept, so
            // "50," gives "50" and "", and a key that is present yields at least one entry.
            control.figures.push_back(TrimBlanks(v->substr(start, comma == std::string::npos ? comma : comma - start)));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    // strtod reads a leading number and ignores what follows, so "61.5 fps" gives 61.5; text that
    // starts with no number counts as not given.
    auto rate = [&chain](const char* key) -> std::optional<double> {
        const auto v = chain.Find(key);
        if (!v) return std::nullopt;
        char* end = nullptr;
        const double d = std::strtod(v->c_str(), &end);
        if (end == v->c_str()) return std::nullopt;
        return d;
    };
    control.minFps = rate("Min");
    control.avgFps = rate("Avg");
    control.maxFps = rate("Max");
    control.score = rate("Score");
    control.lowLine = chain.Find("LowLine");
    control.noBlock = chain.Switch("NoBlock");
    // The range check comes before the cast: 2147483648 is above INT_MAX, so the exit code stays
    // 0.
    if (auto v = chain.Find("ExitCode"); v && ParseWholeNumber(*v, number) && number >= INT_MIN && number <= INT_MAX) {
        control.exitCode = static_cast<int>(number);
    }
    control.hang = chain.Switch("Hang");
    control.crash = chain.Switch("Crash");
    control.noStart = chain.Switch("NoStart");
    control.errorDialog = chain.Switch("ErrorDialog");
    if (auto v = chain.Find("LogPaddingMiB"); v && ParseWholeNumber(*v, number) && number >= 0 && number <= 4096) {
        control.logPaddingMiB = static_cast<unsigned>(number);
    }
    control.rewriteWidth = chain.Find("RewriteWidth");
    return control;
}

}  // namespace fw::standin
