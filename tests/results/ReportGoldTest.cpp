// The report of every way a benchmark ends, byte for byte against a gold file: made from records
// written out here, and left by whole benchmarks against the stand-in game. The gold files were
// written by the engine as it was before the report came to be made from the benchmark's
// record, so they hold what every report has always looked like. FW_WRITE_REPORT_GOLD=FOLDER
// writes each benchmark's report there instead (to make a gold file for a new case, looked at
// by hand before it is kept).

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/Renderers.h"
#include "results/LogReader.h"
#include "results/Report.h"
#include "support/StandInGame.h"
#include "support/TestEngine.h"
#include "support/TestSupport.h"
#include "sys/MessageLoop.h"

namespace fw {
namespace {

struct GoldCase {
    const char* gold;  // testdata\report\<gold>.htm
    std::string control;
    std::function<void(BenchmarkPlan&, const test::StandInGame&)> plan;
    const char* root = nullptr;  // a fixed game folder, for a report that names it
    bool removeFolderDuringFirstPass = false;
};

void Tick(BenchmarkPlan& plan, std::initializer_list<int> demos, std::initializer_list<int> resolutions) {
    for (int d : demos) plan.demos[static_cast<size_t>(d)] = true;
    for (int r : resolutions) plan.resolutions[static_cast<size_t>(r)] = true;
}

void CheckAgainstGold(const GoldCase& c, const std::string& report) {
    if (const char* out = std::getenv("FW_WRITE_REPORT_GOLD"); out != nullptr && *out != '\0') {
        test::WriteBytes(std::string(out) + "\\" + c.gold + ".htm", report);
        return;
    }
    const std::string gold = test::ReadBytes(test::DataFile(std::string("report\\") + c.gold + ".htm"));
    ASSERT_FALSE(gold.empty()) << "no gold file " << c.gold;
    EXPECT_EQ(gold, report) << test::FirstDifference(gold, report);
}

// One demo's result: its figure, or (`reason` true) why it has none.
struct Result {
    size_t demo;
    std::string text;
    bool reason = false;
};

record::Pass PassOf(size_t resolution, const std::vector<Result>& results) {
    record::Pass pass;
    pass.resolution = resolution;
    for (const Result& r : results) {
        record::DemoResult& result = pass.results.emplace_back();
        result.demo = r.demo;
        if (r.reason) {
            result.reason = r.text;
        } else {
            result.figure = r.text;
        }
    }
    return pass;
}

struct RecordCase {
    const char* gold;
    std::vector<record::Pass> passes;
    std::string quality = "High Quality";
    std::string renderer = "Direct3D";
    std::optional<record::Pass> running{};
    std::string stopCause{};
    std::vector<std::string> notes{};
};

TEST(ReportGold, TheReportOfEachRecordIsItsGoldFile) {
    const std::string score79 = "Score = 79.200000";
    const std::string logRead = "Cannot read C:\\fw-report-gold\\Benchmark\\lowframerate.log: it holds 68157512 bytes, "
                                "more than the 67108864 it may hold";
    const RecordCase cases[] = {
        {"complete",
         {PassOf(0, {{0, "Score = 75.290000"}, {3, score79}, {5, score79}, {8, score79}}),
          PassOf(2, {{0, "Score = 44.570000"}, {3, "Score = 50.010000"}, {5, score79}, {8, score79}})}},
        {"demo-without-figure", {PassOf(1, {{3, "Score = 67.660000"}, {8, kNoResultReason, true}})}},
        {"crashed-not-started",
         {PassOf(2, {{1, "<b>61 & up</b>"},
                     {3, GameCrashed(0xC0000005u), true},
                     {5, kDidNotStartReason, true},
                     {8, score79}})}},
        {"ended-at-limit", {PassOf(2, {{3, "Score = 50.010000"}, {8, RunEndedAfter(1), true}})}},
        {"stopped", {PassOf(0, {{3, score79}})}, "High Quality", "Direct3D", std::nullopt,
         "no ticked resolution is left after the 1600 pass, yet 1 pass remains."},
        {"stopped-folder-gone", {PassOf(0, {{3, score79}})}, "High Quality", "Direct3D", PassOf(1, {}),
         "the game's folder C:\\fw-report-gold\\ can no longer be read."},
        {"log-not-read", {PassOf(2, {{3, LogNotRead(logRead), true}})}, "High Quality", "Direct3D", std::nullopt, "",
         {logRead}},
        {"custom-configuration", {PassOf(3, {{4, "Score = 30.850000"}, {9, "Score = 59.340000"}})}, "Custom Settings"},
        {"software-renderer",
         {PassOf(0, {{2, "Score = 13.060000"}, {7, "Score = 25.380000"}}),
          PassOf(4, {{2, "Score = 2.540000"}, {7, "Score = 4.900000"}})},
         "High Quality", "Software (CPU bench)"},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.gold);
        record::Benchmark benchmark;
        benchmark.startStamp = "2004-06-15 14:35:07";
        benchmark.choices.qualityLabel = c.quality;
        benchmark.choices.renderer = c.renderer;
        benchmark.passes = c.passes;
        benchmark.running = c.running;
        benchmark.stopCause = c.stopCause;
        benchmark.notes = c.notes;
        const std::string gold = test::ReadBytes(test::DataFile(std::string("report\\") + c.gold + ".htm"));
        ASSERT_FALSE(gold.empty()) << "no gold file " << c.gold;
        const std::string report = ReportOf(benchmark, "windows-1252").Text();
        EXPECT_EQ(gold, report) << test::FirstDifference(gold, report);
    }
}

TEST(ReportGold, EveryWayABenchmarkEndsLeavesTheReportItAlwaysHas) {
    ASSERT_EQ(GetACP(), 1252u) << "the gold files are written in the Western code page";
    const GoldCase cases[] = {
        {"complete", "[StandIn]\r\nRunTimeMs=0\r\n",
         [](BenchmarkPlan& p, const test::StandInGame&) { Tick(p, {0, 3, 5, 8}, {0, 2}); }},
        {"demo-without-figure", "[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin:flyby]\r\nNoBlock=1\r\n",
         [](BenchmarkPlan& p, const test::StandInGame&) { Tick(p, {3, 8}, {1}); }},
        // A crash and a game that does not start in one pass; a figure logged as markup is
        // shown as text.
        {"crashed-not-started",
         "[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin:botmatch]\r\nCrash=1\r\n[StandIn:ctf-bridgeoffate:flyby]\r\n"
         "NoStart=1\r\n[StandIn:br-colossus]\r\nFigure=\"<b>61 & up</b>\"\r\n",
         [](BenchmarkPlan& p, const test::StandInGame&) { Tick(p, {1, 3, 5, 8}, {2}); }},
        {"ended-at-limit", "[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin:flyby]\r\nHang=1\r\n",
         [](BenchmarkPlan& p, const test::StandInGame&) {
             Tick(p, {3, 8}, {2});
             p.demoSecondsLimit = 1;
         }},
        // The game leaves the last width after the first of two passes: nothing can follow it.
        {"stopped", "[StandIn]\r\nRunTimeMs=0\r\nRewriteWidth=1600\r\n",
         [](BenchmarkPlan& p, const test::StandInGame&) { Tick(p, {3}, {0, 1}); }},
        // The game's folder goes while the second pass runs: that pass's heading stays, unread.
        {"stopped-folder-gone", "[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin]\r\nRunTimeMs=1500\r\n",
         [](BenchmarkPlan& p, const test::StandInGame&) { Tick(p, {3}, {0, 1}); }, "C:\\fw-report-gold\\", true},
        // A log too large to read: each demo says why, and a note names the log.
        {"log-not-read", "[StandIn]\r\nRunTimeMs=0\r\nLogPaddingMiB=65\r\n",
         [](BenchmarkPlan& p, const test::StandInGame&) { Tick(p, {3}, {2}); }, "C:\\fw-report-gold\\"},
        {"custom-configuration", "[StandIn]\r\nRunTimeMs=0\r\n",
         [](BenchmarkPlan& p, const test::StandInGame& g) {
             Tick(p, {4, 9}, {3});
             p.detail = kDetailCustom;
             p.customIniPath = g.Root() + "Mine.ini";
             test::WriteBytes(p.customIniPath, test::StandInGameIni("D3DDrv.D3DRenderDevice", 640, 480, "Normal", "0.5"));
         }},
        {"software-renderer", "[StandIn]\r\nRunTimeMs=0\r\n",
         [](BenchmarkPlan& p, const test::StandInGame&) {
             Tick(p, {2, 7}, {0, 4});
             p.renderer = kRendererSoftware;
         }},
    };
    for (const GoldCase& c : cases) {
        SCOPED_TRACE(c.gold);
        if (c.root != nullptr) test::RemoveTree(c.root);
        std::unique_ptr<test::StandInGame> game =
            c.root != nullptr ? std::make_unique<test::StandInGame>(c.root) : std::make_unique<test::StandInGame>();
        game->SetControl(c.control);
        test::TestEngine t;
        BenchmarkPlan plan = test::PlanFor(game->Root());
        plan.writeRunRecord = false;
        c.plan(plan, *game);
        if (c.removeFolderDuringFirstPass) {
            // The first pass's run is quick; the second pass's is the slow one.
            t.engine.Start(plan);
            ASSERT_TRUE(sys::PumpMessagesUntil([&t] { return t.listener.passesStarted.size() == 2; }, 30000));
            const std::string root = game->Root().substr(0, game->Root().size() - 1);
            ASSERT_TRUE(sys::PumpMessagesUntil([&] { return MoveFileA(root.c_str(), (root + "-gone").c_str()) != 0; },
                                               10000));
            ASSERT_TRUE(sys::PumpMessagesUntil([&t] { return !t.engine.Running(); }, 30000));
            MoveFileA((root + "-gone").c_str(), root.c_str());
        } else {
            ASSERT_TRUE(t.Run(plan));
        }
        ASSERT_EQ(t.listener.reportsSaved.size(), 1u);
        CheckAgainstGold(c, test::ReadBytes(t.listener.reportsSaved[0]));
        game.reset();
        if (c.root != nullptr) test::RemoveTree(c.root);
    }
}

}  // namespace
}  // namespace fw
