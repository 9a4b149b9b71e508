// What run records cost. A real 5-resolution, 10-demo benchmark is run against the stand-in
// game (zero run time); then, on what it measured:
//   - the end of a benchmark: what the window's thread spends on the JSON and CSV beside the
//     report (goal: under 5 ms), and the report's name search, which now looks at three names
//     per stem;
//   - the start of a benchmark: reading the machine's and the game's facts (not timed by a goal;
//     a fixed pause of a second follows it);
//   - a comparison page of 10 such records (5 resolutions x 10 demos each), read from their files
//     and written (goal: under 100 ms); then of 25, 50 and 100 records, each with the time per
//     record, which should stay about the same (goal for 100: under 200 ms), and the size of the
//     page of 50 (goal: under 2 MB); and of 100 records of three benchmarks each, whose every
//     mean has its interval and every change its test.
// Prints the median and the slowest of 20 rounds of each. The record's files are flushed to the
// disk, as the report is; on this kind of virtual disk one flush takes several milliseconds, so
// the program writes them on a thread of its own while the page opens and the window pauses.
//
// With --keep FOLDER it instead runs small benchmarks for the README's pictures and leaves their
// records in FOLDER: direct3d.json and opengl.json (Direct3D, then OpenGL), and shelf\machine-1.json
// to machine-8.json, eight machines played by the stand-in with figures set per machine, most of
// them over two benchmarks, one without a figure for Torlan's flyby.

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "app/Unit1.h"
#include "cli/CompareCommand.h"
#include "engine/EngineTexts.h"
#include "game/Renderers.h"
#include "record/FromBenchmark.h"
#include "record/RecordJson.h"
#include "results/Report.h"
#include "results/MachineFacts.h"
#include "results/RunRecordFiles.h"
#include "settings/SettingsFile.h"
#include "support/RecordingEnvironment.h"
#include "support/StandInGame.h"
#include "support/TestSupport.h"
#include "sys/Files.h"
#include "sys/MessageLoop.h"

namespace {

constexpr int kRounds = 20;

void Print(const char* what, std::vector<double> ms, const char* goal) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-60s median %7.2f ms, slowest %7.2f ms%s\n", what, ms[ms.size() / 2], ms.back(), goal);
}

void Time(const char* what, const char* goal, const std::function<void()>& work) {
    std::vector<double> ms;
    for (int i = 0; i < kRounds; ++i) {
        const double start = NowMs();
        work();
        ms.push_back(NowMs() - start);
    }
    Print(what, ms, goal);
}

// Runs one benchmark through the form, as the window's button does; returns what it measured
// and the record's JSON as written beside the report.
struct Ran {
    fw::record::Benchmark benchmark;
    std::string json;
};
Ran RunBenchmark(int renderer, const std::vector<size_t>& demos, const std::vector<size_t>& resolutions,
                const std::string& control = "[StandIn]\r\nRunTimeMs=0\r\n") {
    fw::test::StandInGame game;
    game.SetControl(control);
    fw::test::TestServices services;
    services.clock.now = fw::sys::CreateClock()->Now();
    fw::sys::Services s = services.Get();
    s.pause = [](unsigned) {};
    fw::TForm1 form(s);
    s.launcher->SetOnTerminate([&form](unsigned long code) { form.cp1Terminate(code); });
    fw::test::AimFormAt(form, game);
    form.resultspathedit.SetText(fw::settings::kResultsPathMarker);
    form.render.SetItemIndex(renderer);
    for (size_t i : demos) form.demolist.SetChecked(i, true);
    for (size_t i : resolutions) form.res.SetChecked(i, true);
    form.Button2Click();
    fw::sys::PumpMessagesUntil([&form] { return !form.HidePanel.Visible(); }, 600000);
    if (form.Label4.Caption() != fw::kStatusSuccess || services.shell.calls.size() != 1) {
        std::printf("the benchmark did not complete: %s\n", form.Label4.Caption().c_str());
        return {};
    }
    return {form.Engine().LastBenchmark(),
            fw::test::ReadBytes(fw::StemSiblingPath(services.shell.calls[0].target, fw::kRecordJsonExtension))};
}

// Prints what compare would show in a message box, nothing else.
class QuietEnvironment : public fw::test::RecordingEnvironment {
public:
    QuietEnvironment() : RecordingEnvironment(/*console=*/false) {}
    void ShowMessage(const std::string& text) override { std::printf("compare said: %s\n", text.c_str()); }
};

bool Write(const std::string& path, const std::string& bytes) {
    if (fw::sys::Status s = fw::sys::WriteFileReplacing(path, bytes); !s) {
        std::printf("%s\n", s.message().c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

// Eight machines: the stand-in's figures at 1024 x 768 and 1600 x 1200 for each map and kind, as
// a machine of the given speed would log them; two benchmarks unless `once`.
struct Machine {
    double speed;
    bool once;
    bool noTorlanFlyby;
};
constexpr Machine kShelf[] = {{0.62, false, false}, {1.34, false, false}, {0.87, true, false}, {1.08, false, false},
                              {0.71, false, true},  {1.52, false, false}, {0.95, true, false}, {1.19, false, false}};

std::string ShelfControl(size_t machine, int benchmark) {
    struct Section {
        const char* name;
        double at1024;
        double at1600;
    };
    const Section sections[] = {{"dm-rankin:botmatch", 61.4, 43.2},
                                {"dm-rankin:flyby", 112.6, 79.1},
                                {"ons-torlan:botmatch", 52.3, 36.8},
                                {"ons-torlan:flyby", 96.7, 68.0}};
    const Machine& m = kShelf[machine];
    std::string control = "[StandIn]\r\nRunTimeMs=0\r\n";
    for (size_t d = 0; d < std::size(sections); ++d) {
        // Each machine a little better at some demos than at others, and no two benchmarks alike.
        const double factor = m.speed * (1.0 + 0.07 * std::sin(static_cast<double>(machine * 3 + d))) *
                              (benchmark == 0 ? 1.0 : 1.0 + 0.02 * std::cos(static_cast<double>(machine + d)));
        char figures[64];
        std::snprintf(figures, sizeof figures, "%.2f,%.2f", sections[d].at1024 * factor, sections[d].at1600 * factor);
        control += std::string("[StandIn:") + sections[d].name + "]\r\nFigures=" + figures + "\r\n";
        if (m.noTorlanFlyby && std::string(sections[d].name) == "ons-torlan:flyby") control += "NoBlock=1\r\n";
    }
    return control;
}

int Keep(const std::string& folder) {
    const std::vector<size_t> demos = {3, 4, 8, 9};  // Rankin and Torlan, botmatch and flyby
    const std::vector<size_t> resolutions = {2, 4};  // 1024 x 768 and 1600 x 1200
    const std::string into = folder + (folder.empty() || folder.back() == '\\' ? "" : "\\");
    const std::pair<int, const char*> runs[] = {{fw::kRendererDirect3D, "direct3d.json"},
                                                {fw::kRendererOpenGL, "opengl.json"}};
    for (const auto& [renderer, name] : runs) {
        const Ran ran = RunBenchmark(renderer, demos, resolutions);
        if (ran.json.empty() || !Write(into + name, ran.json)) return 1;
    }
    CreateDirectoryA((into + "shelf").c_str(), nullptr);
    for (size_t machine = 0; machine < std::size(kShelf); ++machine) {
        // As the command line's --repeat does: the benchmarks of one machine in one record.
        std::vector<fw::record::Benchmark> benchmarks;
        for (int b = 0; b < (kShelf[machine].once ? 1 : 2); ++b) {
            const Ran ran = RunBenchmark(fw::kRendererDirect3D, demos, resolutions, ShelfControl(machine, b));
            if (ran.json.empty()) return 1;
            benchmarks.push_back(ran.benchmark);
        }
        const std::string json = fw::record::RecordJsonText(fw::record::RecordOfBenchmarks(benchmarks));
        if (!Write(into + "shelf\\machine-" + std::to_string(machine + 1) + ".json", json)) return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--keep") return Keep(argv[2]);

    std::printf("running a 5-resolution, 10-demo benchmark against the stand-in game...\n");
    const Ran ran = RunBenchmark(fw::kRendererDirect3D, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4});
    if (ran.json.empty()) return 1;
    std::printf("its record: %zu bytes of JSON\n\n", ran.json.size());

    fw::test::TempDir dir;
    const std::string report = dir / "result_14_35_07_.htm";
    fw::sys::WriteFileReplacing(report, "report");
    // As FinishReport does it: the writer starts, the page opens, the window pauses 500 ms, and
    // only then is the writer waited for.
    std::vector<double> starts, joins;
    for (int i = 0; i < kRounds; ++i) {
        double at = NowMs();
        auto writer = std::make_unique<fw::RunRecordWriter>(report, ran.benchmark, fw::sys::WriteFileReplacing);
        starts.push_back(NowMs() - at);
        Sleep(500);
        at = NowMs();
        if (!writer->Failures().empty()) std::printf("failed\n");
        joins.push_back(NowMs() - at);
    }
    Print("end: record texts made and their writing started", starts, "");
    Print("end: waited for the writes after the 500 ms pause", joins, "");
    std::vector<double> both;
    for (int i = 0; i < kRounds; ++i) both.push_back(starts[i] + joins[i]);
    Print("end: the two together, on the window's thread", both, "  (goal: under 5 ms)");
    Time("  for comparison: the same written at once, flushed", "", [&] {
        for (const fw::RecordFile& f : fw::RunRecordFiles(report, ran.benchmark)) {
            if (!fw::sys::WriteFileReplacing(f.path, f.bytes)) std::printf("failed\n");
        }
    });
    Time("  for comparison: the report alone written, flushed", "", [&] {
        fw::sys::WriteFileReplacing(report, std::string(2000, 'x'));
    });
    Time("end: the report's name search (three names per stem)", "", [&] {
        fw::UnusedReportPath(dir.Path(), "14_35_07");
    });
    fw::record::Benchmark facts;
    Time("start: the machine's and the game's facts", "", [&] {
        fw::NoteMachineFacts(facts, "C:\\UT2004Demo\\", "C:\\UT2004Demo\\System\\");
    });

    // A hundred records that differ in their figures and in their display adapters, as the
    // window makes them (one benchmark each), and a hundred of three benchmarks a little apart
    // each, so that every mean has its interval and every change its test.
    const fw::record::RecordReading base = fw::record::ReadRecordJson(ran.json);
    if (!base.record) return 1;
    std::vector<std::string> paths;
    std::vector<std::string> repeatedPaths;
    for (int k = 0; k < 200; ++k) {
        fw::record::RunRecord r = *base.record;
        r.system.displayAdapter = "Example Graphics " + std::to_string(1000 + 17 * (k % 100));
        const fw::record::Run first = r.runs.front();
        r.runs.assign(k < 100 ? 1 : 3, first);
        for (size_t n = 0; n < r.runs.size(); ++n) {
            for (auto& pass : r.runs[n].passes) {
                for (auto& result : pass.results) {
                    const double spread = r.runs.size() > 1 ? 1.0 + 0.01 * static_cast<double>(n) - 0.01 : 1.0;
                    const double factor = (1.0 + 0.03 * (k % 37)) * spread;
                    if (result.fps) *result.fps = std::round(*result.fps * factor * 1e6) / 1e6;
                    if (result.minFps) *result.minFps = std::round(*result.minFps * factor * 1e6) / 1e6;
                }
            }
        }
        const std::string path = dir / ("record" + std::to_string(k) + ".json");
        fw::sys::WriteFileReplacing(path, fw::record::RecordJsonText(r));
        (k < 100 ? paths : repeatedPaths).push_back(path);
    }
    QuietEnvironment environment;
    fw::cli::CompareOptions options;
    options.output = dir / "compare.htm";
    for (const size_t count : {10, 25, 50, 100}) {
        options.records.assign(paths.begin(), paths.begin() + static_cast<long>(count));
        std::vector<double> ms;
        for (int i = 0; i < kRounds; ++i) {
            const double start = NowMs();
            if (fw::cli::Compare(options, environment) != fw::cli::kExitOk) std::printf("failed\n");
            ms.push_back(NowMs() - start);
        }
        const std::string what = "comparison page of " + std::to_string(count) + " records (5 x 10 each) read and written";
        const char* goal = count == 10 ? "  (goal: under 100 ms)" : count == 100 ? "  (goal: under 200 ms)" : "";
        Print(what.c_str(), ms, goal);
        std::sort(ms.begin(), ms.end());
        const size_t bytes = fw::test::ReadBytes(options.output).size();
        std::printf("    %.2f ms per record; its page: %zu bytes (%.2f MB)%s\n", ms[ms.size() / 2] / static_cast<double>(count),
                    bytes, static_cast<double>(bytes) / 1e6, count == 50 ? "  (goal: under 2 MB)" : "");
    }
    options.records = repeatedPaths;
    std::vector<double> ms;
    for (int i = 0; i < kRounds; ++i) {
        const double start = NowMs();
        if (fw::cli::Compare(options, environment) != fw::cli::kExitOk) std::printf("failed\n");
        ms.push_back(NowMs() - start);
    }
    Print("comparison page of 100 records of three benchmarks each", ms, "");
    return 0;
}
