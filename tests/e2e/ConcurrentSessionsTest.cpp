// Two sessions on one game, through the real programs: the console program's run verb (a process
// of its own) and the window. One benchmarks, the other is refused before it touches a file or
// leaves the game alone; every figure in every record is checked against the stand-in's own run
// log to be the figure of the game run it is filed under.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EndToEnd.h"
#include "engine/GameHold.h"
#include "game/GameFiles.h"
#include "support/TestSupport.h"
#include "sys/ThisProcess.h"
#include "../cli/ProgramRunner.h"

namespace fw {
namespace {

constexpr unsigned kRunMs = 90000;

class ConcurrentSessions;

// One way two sessions meet: what happens, from a fresh game tree, with its checks.
struct Meeting {
    const char* name;
    void (*run)(ConcurrentSessions&);
};

class ConcurrentSessions : public EndToEnd, public ::testing::WithParamInterface<Meeting> {
public:
    using EndToEnd::Click;
    using EndToEnd::Covered;
    using EndToEnd::game;
    using EndToEnd::Open;
    using EndToEnd::services;
    using EndToEnd::Status;
    using EndToEnd::WaitForTheEnd;
    using EndToEnd::window;

    void SetUp() override { game.SetControl("[StandIn]\r\nRunTimeMs=1500\r\n"); }

    // A run verb of Botmatch and Flyby - Rankin at `resolution`, its record into a folder of its own.
    std::unique_ptr<test::StartedProgram> StartRunVerb(const std::string& resolution) {
        const std::string results = ownFolders.emplace_back(std::make_unique<test::TempDir>())->Path();
        recordFolders.push_back(results);
        test::ProgramStart start;
        start.commandLine = test::ProgramPath("framewright.com") + " run --game " + test::QuotedFolder(game.Root()) +
                            " --demos botmatch-rankin,flyby-rankin --resolutions " + resolution + " --results " +
                            test::QuotedFolder(results);
        start.timeoutMs = kRunMs;
        return std::make_unique<test::StartedProgram>(start);
    }
    test::Finished RunVerb(const std::string& resolution) { return StartRunVerb(resolution)->Wait(); }

    // Handles the window's events until the stand-in has begun this many game runs.
    bool WaitForGameRuns(size_t n) {
        return sys::PumpMessagesUntil([&] { return game.RunRecord().size() >= n; }, 30000);
    }
    bool WaitForProgram(const test::StartedProgram& p) {
        return sys::PumpMessagesUntil([&] { return p.Ended(); }, kRunMs);
    }

    // Every figure of every record found, as "resolution map kind figure", against the game runs
    // the stand-in logged: each is one of those, and no run is claimed twice.
    void ExpectEveryFigureFromItsOwnRun() {
        std::vector<std::string> runs;
        const std::vector<std::string> res = game.RunValues("res");
        const std::vector<std::string> maps = game.RunValues("map");
        const std::vector<std::string> kinds = game.RunValues("kind");
        const std::vector<std::string> figures = game.RunValues("figure");
        for (size_t i = runsUnrecorded; i < res.size(); ++i) runs.push_back(res[i] + " " + maps[i] + " " + kinds[i] + " " + figures[i]);
        std::vector<std::string> filed;
        std::vector<std::string> folders = recordFolders;
        folders.push_back(game.Root() + "Benchmark\\Results\\");
        for (const std::string& folder : folders) {
            for (const std::string& name : test::NamesIn(folder, "*.json")) {
                const nlohmann::json record = nlohmann::json::parse(test::ReadBytes(folder + name));
                for (const auto& run : record["runs"]) {
                    for (const auto& pass : run["passes"]) {
                        for (const auto& r : pass["results"]) {
                            if (r["figure"].is_null()) continue;
                            filed.push_back(pass["resolution"].get<std::string>() + " " + r["map"].get<std::string>() +
                                            " " + r["kind"].get<std::string>() + " " + r["figure"].get<std::string>());
                        }
                    }
                }
            }
        }
        std::sort(runs.begin(), runs.end());
        std::sort(filed.begin(), filed.end());
        EXPECT_EQ(filed, runs) << "every run's figure filed once, under its own demo and resolution";
    }

    // What a benchmark leaves in the game's folders once every session has ended.
    void ExpectNothingLeft() {
        for (const std::string& path : {game.SystemDir() + kLaunchScriptName, game.SystemDir() + kHoldFileName,
                                        game.StuffDir() + "MaxDetail.ini", game.StuffDir() + "MaxDetailUser.ini"}) {
            EXPECT_FALSE(test::Exists(path)) << path;
        }
    }

    void CloseWindow() {
        PostMessageA(hwnd, WM_CLOSE, 0, 0);
        test::Pump();
        window.reset();
        form.reset();
    }

    std::string HeldBy(const std::string& program) const {
        return "Nothing was started: the game in " + game.Root() + " is being benchmarked by " + program + " on " +
               sys::MachineName() + " since ";
    }

    std::vector<std::unique_ptr<test::TempDir>> ownFolders;
    std::vector<std::string> recordFolders;
    size_t runsUnrecorded = 0;  // the first game runs, of a session that was killed
};

TEST_P(ConcurrentSessions, OneGameOneBenchmark) {
    GetParam().run(*this);
    if (window) CloseWindow();
    ExpectEveryFigureFromItsOwnRun();
    ExpectNothingLeft();
}

const Meeting kMeetings[] = {
        {"two run verbs a second apart",
         [](ConcurrentSessions& t) {
             auto first = t.StartRunVerb("1600x1200");
             ASSERT_TRUE(t.WaitForGameRuns(1));
             const test::Finished second = t.RunVerb("640x480");
             EXPECT_EQ(second.exitCode, 3u);
             EXPECT_EQ(second.err.rfind(t.HeldBy("framewright.exe"), 0), 0u) << second.err;
             const test::Finished f = first->Wait();
             EXPECT_EQ(f.exitCode, 0u) << f.out << f.err;
             EXPECT_EQ(t.game.RunValues("res"), (std::vector<std::string>{"1600x1200", "1600x1200"}));
         }},
        {"a run verb, then the window's Benchmark !",
         [](ConcurrentSessions& t) {
             t.Open({3}, {0});
             auto run = t.StartRunVerb("1600x1200");
             ASSERT_TRUE(t.WaitForGameRuns(1));
             t.Click(ui::kIdRzButton2);
             test::Pump();
             EXPECT_TRUE(sys::PumpMessagesUntil([&] { return !t.services.messageBox.texts.empty(); }, 5000));
             ASSERT_EQ(t.services.messageBox.texts.size(), 1u);
             EXPECT_EQ(t.services.messageBox.texts[0].rfind(t.HeldBy("framewright.exe"), 0), 0u);
             EXPECT_FALSE(t.Covered()) << "the window is usable at once";
             ASSERT_TRUE(t.WaitForProgram(*run)) << run->Wait().err;
             EXPECT_EQ(run->Wait().exitCode, 0u);
             EXPECT_EQ(t.game.RunValues("res"), (std::vector<std::string>{"1600x1200", "1600x1200"}));
         }},
        {"the window's benchmark, then a run verb",
         [](ConcurrentSessions& t) {
             t.Open({3, 8}, {4});
             t.Click(ui::kIdRzButton2);
             ASSERT_TRUE(t.WaitForGameRuns(1));
             const test::Finished verb = t.RunVerb("640x480");
             EXPECT_EQ(verb.exitCode, 3u);
             EXPECT_EQ(verb.err.rfind(t.HeldBy(sys::ProgramFileName()), 0), 0u) << verb.err;
             ASSERT_TRUE(t.WaitForTheEnd());
             EXPECT_EQ(t.Status(), "The benchmarking is successfull !");
             EXPECT_EQ(t.game.RunValues("res"), (std::vector<std::string>{"1600x1200", "1600x1200"}));
         }},
        {"the window opened in the middle of a run verb's pass",
         [](ConcurrentSessions& t) {
             auto run = t.StartRunVerb("1600x1200");
             ASSERT_TRUE(t.WaitForGameRuns(2));  // the first run's block is in the log
             t.Open({3}, {0});  // its start-up clears no log of the running benchmark
             ASSERT_TRUE(t.WaitForProgram(*run)) << run->Wait().err;
             const test::Finished f = run->Wait();
             EXPECT_EQ(f.exitCode, 0u) << "every demo has its figure\n" << f.out;
         }},
        {"the window closed in the middle of a run verb's pass",
         [](ConcurrentSessions& t) {
             t.Open({3}, {0});
             auto run = t.StartRunVerb("1600x1200");
             ASSERT_TRUE(t.WaitForGameRuns(1));
             t.CloseWindow();  // its close removes none of the running benchmark's files
             ASSERT_TRUE(t.WaitForProgram(*run)) << run->Wait().err;
             EXPECT_EQ(run->Wait().exitCode, 0u);
             EXPECT_EQ(t.game.RunValues("res"), (std::vector<std::string>{"1600x1200", "1600x1200"}));
         }},
        {"a holder killed, then a new start",
         [](ConcurrentSessions& t) {
             auto killed = t.StartRunVerb("1600x1200");
             ASSERT_TRUE(t.WaitForGameRuns(1));
             killed->Kill();
             // Freed at once, with nothing to delete by hand.
             EXPECT_NE(TakeGameHold(t.game.Root(), *t.services.Get().clock).hold, nullptr);
             t.recordFolders.clear();  // a killed run writes no record
             // What it started, left to itself, runs its batch to the end.
             ASSERT_TRUE(sys::PumpMessagesUntil(
                 [&] { return t.game.RunRecord().size() == 2 && t.game.ProcessesLeft().empty(); }, 20000));
             Sleep(500);
             const std::vector<std::string> before = t.game.RunRecord();
             t.runsUnrecorded = before.size();
             const test::Finished next = t.RunVerb("640x480");
             EXPECT_EQ(next.exitCode, 0u) << next.out << next.err;
             const std::vector<std::string> res = t.game.RunValues("res");
             EXPECT_EQ(std::vector<std::string>(res.begin() + static_cast<long>(before.size()), res.end()),
                       (std::vector<std::string>{"640x480", "640x480"}));
         }},
};

INSTANTIATE_TEST_SUITE_P(Meetings, ConcurrentSessions, ::testing::ValuesIn(kMeetings),
                         [](const ::testing::TestParamInfo<Meeting>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

}  // namespace
}  // namespace fw
