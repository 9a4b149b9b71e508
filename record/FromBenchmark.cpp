/*
 * Converts the benchmarks held in memory into one run record. RecordOfBenchmarks fills the shared
 * head from the first run, then adds one entry per run, going down through PassOf and ResultOf to
 * the single demo. On the way ANSI texts become UTF-8, list indexes become names and sizes, and
 * the logged lines become numbers through FiguresOfBlock. Passes still marked as running are not
 * carried over.
 */
#include "record/FromBenchmark.h"

#include "product/MakerInfo.h"
#include "record/Fps.h"
#include "sys/CodePages.h"
#include "sys/Paths.h"
#include "text/Text.h"

namespace fw::record {

namespace {

// An empty text means "nothing to tell" in a Benchmark; the record expresses that as an absent
// value.
std::optional<std::string> Utf8OrNone(const std::string& ansi) {
    if (ansi.empty()) return std::nullopt;
    return sys::AnsiToUtf8(ansi);
}

// A path with the long names the user gave it, where the program held short ones.
std::optional<std::string> PathUtf8OrNone(const std::string& ansi) {
    if (ansi.empty()) return std::nullopt;
    return sys::PathToUtf8(ansi);
}

// The bot count as the settings hold it ("32"); nothing unless it is a plain number.
std::optional<int> BotCountOf(const std::string& text) {
    // Digits only, so a sign or blank gives nothing; at most six of them, so the largest value,
    // 999999, fits an int and the cast below loses nothing.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const std::optional<long long> n = text::Integer(text);
    return n ? std::optional<int>(static_cast<int>(*n)) : std::nullopt;
}

Settings SettingsOf(const Choices& c) {
    Settings s;
    s.renderer = sys::AnsiToUtf8(c.renderer);
    s.detail = sys::AnsiToUtf8(c.detail);
    s.customIni = PathUtf8OrNone(c.customIniPath);
    s.botCount = BotCountOf(c.botCount);
    for (size_t i = 0; i < kDemoCount; ++i) {
        if (c.demos[i]) s.demos.push_back(kDemos[i].caption);
    }
    for (size_t i = 0; i < kResolutionCount; ++i) {
        if (c.resolutions[i]) s.resolutions.push_back(ResolutionName(kResolutions[i].width, kResolutions[i].height));
    }
    return s;
}

Result ResultOf(const DemoResult& r) {
    Result result;
    // An index outside the list leaves demo, map and kind at their defaults rather than reading
    // past the array.
    if (r.demo < kDemoCount) {
        const Demo& demo = kDemos[r.demo];
        result.demo = demo.caption;
        result.map = demo.map;
        result.kind = DemoKindName(demo.kind);
    }
    if (r.figure) {
        result.figure = sys::AnsiToUtf8(*r.figure);
        // The view points into r's own string, which outlives the call. Rates are used only when
        // there is a figure; the figure's text is kept even if no number can be read from it.
        const std::optional<std::string_view> rates =
            r.rates ? std::optional<std::string_view>(*r.rates) : std::nullopt;
        const GameFigures figures = FiguresOfBlock(rates, *r.figure);
        result.fps = figures.fps;
        result.minFps = figures.minFps;
        result.maxFps = figures.maxFps;
        result.score = figures.score;
    }
    result.reason = Utf8OrNone(r.reason);
    return result;
}

PassRecord PassOf(const Pass& p) {
    PassRecord pass;
    if (p.resolution < kResolutionCount) {
        pass.width = kResolutions[p.resolution].width;
        pass.height = kResolutions[p.resolution].height;
        pass.resolution = ResolutionName(pass.width, pass.height);
    }
    pass.start = sys::IsoText(p.start);
    pass.end = sys::IsoText(p.end);
    pass.seconds = sys::SecondsBetween(p.start, p.end);
    for (const DemoResult& r : p.results) pass.results.push_back(ResultOf(r));
    return pass;
}

}  // namespace

const char* DemoKindName(DemoKind kind) { return kind == DemoKind::Flyby ? kKindFlyby : kKindBotmatch; }

std::string ResolutionName(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

// A stopped run decides the outcome at once, ahead of missing figures in any run. Otherwise a
// single demo without a figure makes the whole record incomplete.
std::string OutcomeOf(const std::vector<Benchmark>& runs) {
    bool missing = false;
    for (const Benchmark& b : runs) {
        if (!b.stopped.empty()) return kOutcomeStopped;
        for (const Pass& pass : b.passes) {
            for (const DemoResult& r : pass.results) missing = missing || !r.figure;
        }
    }
    return missing ? kOutcomeIncomplete : kOutcomeComplete;
}

RunRecord RecordOfBenchmarks(const std::vector<Benchmark>& runs) {
    RunRecord record;
    record.toolName = kToolName;
    record.toolVersion = kToolVersion;
    // Needed before front() and back(), which require at least one run; the record then names only
    // the tool.
    if (runs.empty()) return record;
    const Benchmark& first = runs.front();
    record.started = sys::IsoText(first.started);
    record.ended = sys::IsoText(runs.back().ended);
    record.outcome = OutcomeOf(runs);
    // Settings, system and game come from the first run alone and stand for the whole record, so
    // the runs passed in should share them.
    record.settings = SettingsOf(first.choices);
    record.system = first.system;
    record.gameFolder = PathUtf8OrNone(first.gameFolder);
    record.gameVersion = first.gameVersion;
    for (const Benchmark& b : runs) {
        Run run;
        run.started = sys::IsoText(b.started);
        run.ended = sys::IsoText(b.ended);
        run.stopped = Utf8OrNone(b.stopped);
        for (const Pass& p : b.passes) run.passes.push_back(PassOf(p));
        record.runs.push_back(std::move(run));
    }
    return record;
}

}  // namespace fw::record
