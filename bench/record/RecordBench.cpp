// What run records cost. A real 5-resolution, 10-demo benchmark is run against the stand-in
// game (zero run time); then, on what it measured:
//   - the end of a benchmark: what the window's thread spends on the JSON and CSV beside the
//     report (goal: under 5 ms), and the report's name search, which now looks at three names
//     per stem;
//   - the start of a benchmark: reading the machine's and the game's facts (not timed by a goal;
//     a fixed pause of a second follows it);
//   - a comparison page of 10 such records (5 resolutions x 10 demos each), read from their files
//     and written (goal: under 100 ms).
// Prints the median and the slowest of 20 rounds of each. The record's files are flushed to the
// disk, as the report is; on this kind of virtual disk one flush takes several milliseconds, so
// the program writes them on a thread of its own while the page opens and the window pauses.
//
// With --keep FOLDER it also runs two small benchmarks (Direct3D, then OpenGL) and leaves their
// records in FOLDER as direct3d.json and opengl.json, for the README's picture.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "cli/CompareCommand.h"
#include "engine/PassChain.h"
#include "game/Renderers.h"
#include "record/FromBenchmark.h"
#include "record/RecordJson.h"
#include "results/Report.h"
#include "results/RunRecordFiles.h"
#include "settings/SettingsFile.h"
#include "support/RecordingEnvironment.h"
#include "support/StandInGame.h"
#include "support/TestSupport.h"
#include "sys/Files.h"
#include "sys/MessageLoop.h"

namespace {

constexpr int kRounds = 20;

double NowMs() {
    LARGE_INTEGER f, c;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&c);
    return static_cast<double>(c.QuadPart) * 1000.0 / static_cast<double>(f.QuadPart);
}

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
Ran RunBenchmark(int renderer, const std::vector<size_t>& demos, const std::vector<size_t>& resolutions) {
    fw::test::StandInGame game;
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n");
    fw::test::TestServices services;
    services.clock.now = fw::sys::CreateClock()->Now();
    fw::Services s = services.Get();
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

int Keep(const std::string& folder) {
    const std::vector<size_t> demos = {3, 4, 8, 9};  // Rankin and Torlan, botmatch and flyby
    const std::vector<size_t> resolutions = {2, 4};  // 1024 x 768 and 1600 x 1200
    const std::pair<int, const char*> runs[] = {{fw::kRendererDirect3D, "direct3d.json"},
                                                {fw::kRendererOpenGL, "opengl.json"}};
    for (const auto& [renderer, name] : runs) {
        const Ran ran = RunBenchmark(renderer, demos, resolutions);
        if (ran.json.empty()) return 1;
        const std::string path = folder + (folder.empty() || folder.back() == '\\' ? "" : "\\") + name;
        if (fw::sys::Status s = fw::sys::WriteFileReplacing(path, ran.json); !s) {
            std::printf("%s\n", s.message().c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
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

    // Ten records that differ in their figures.
    const fw::record::RecordReading base = fw::record::ReadRecordJson(ran.json);
    if (!base.record) return 1;
    fw::cli::CompareOptions options;
    for (int k = 0; k < 10; ++k) {
        fw::record::RunRecord r = *base.record;
        for (auto& run : r.runs) {
            for (auto& pass : run.passes) {
                for (auto& result : pass.results) {
                    if (result.fps) *result.fps *= 1.0 + 0.03 * k;
                }
            }
        }
        const std::string path = dir / ("record" + std::to_string(k) + ".json");
        fw::sys::WriteFileReplacing(path, fw::record::RecordJsonText(r));
        options.records.push_back(path);
    }
    options.output = dir / "compare.htm";
    QuietEnvironment environment;
    Time("comparison page of 10 records (5 x 10 each) read and written", "  (goal: under 100 ms)", [&] {
        if (fw::cli::Compare(options, environment) != fw::cli::kExitOk) std::printf("failed\n");
    });
    std::printf("its page: %zu bytes\n", fw::test::ReadBytes(options.output).size());
    return 0;
}
