// The benchmark engine without a form: whole benchmarks against the stand-in game, each ending
// its own way, with the status it ends on, the report's last line before its closing lines, and
// the outcome it reports, all written out here.

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/BenchmarkStart.h"
#include "engine/EngineTexts.h"
#include "results/LogReader.h"
#include "results/Report.h"
#include "support/StandInGame.h"
#include "support/TestEngine.h"
#include "support/LateWaits.h"
#include "support/LostJobMessages.h"
#include "support/TestSupport.h"
#include "sys/LauncherCalls.h"
#include "sys/MessageLoop.h"
#include "sys/Status.h"
#include "sys/ThisProcess.h"

namespace fw {
namespace {

const char* OutcomeName(Outcome o) {
    switch (o) {
        case Outcome::Complete: return "complete";
        case Outcome::Incomplete: return "incomplete";
        case Outcome::Stopped: return "stopped";
        case Outcome::Cancelled: return "cancelled";
        case Outcome::Interrupted: return "interrupted";
    }
    // Reached only by a value that is none of the enumerators; "?" equals no expected name, so
    // such an outcome fails its case. Without a default label, a compiler can warn when an
    // enumerator is added but not named here.
    return "?";
}

// The report's line before its closing "<p></p>"; empty when no report was written.
std::string LastReportLine(const std::vector<std::string>& saved) {
    // The empty result is what the cancelled and interrupted cases expect with text(""), so it has
    // to mean that no report was saved.
    if (saved.empty()) return std::string();
    const std::vector<std::string> lines = test::SplitCrLf(test::ReadBytes(saved.back()));
    // Starts at 1 because the match returns the line before it; lines[0] has none.
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i] == "<p></p>") return lines[i - 1];
    }
    // No case expects this text, so a report without its closing lines fails and does not pass for
    // an absent one.
    return "(no closing lines)";
}

TEST(Engine, EachWayABenchmarkEndsIsToldWithItsStatusReportAndOutcome) {
    struct Case {
        const char* name;
        std::string control;
        std::function<std::string(const test::StandInGame&)> status;      // exactly
        std::function<std::string(const test::StandInGame&)> reportLine;  // empty: no report
        const char* outcome;
        unsigned limitSeconds = 0;
        bool cancelAfterFirstPass = false;
        bool interruptDuringFirstPass = false;
        std::string flybyReason{};  // in the record of the first pass
    };
    auto text = [](std::string t) { return [t](const test::StandInGame&) { return t; }; };
    const Case cases[] = {
        {"every demo has a figure", "[StandIn]\r\nRunTimeMs=0\r\nFigure=61.5\r\n",
         text("The benchmarking is successfull !"), text("<hr><br>"), "complete"},
        // Never told as a success: the end status counts the demos without a figure.
        {"a demo without a figure", "[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin:flyby]\r\nNoBlock=1\r\n",
         text("The benchmark ended, but 2 demos have no figure."), text("<hr><br>"), "incomplete", 0, false, false,
         "no result logged by the game"},
        {"a demo whose game does not start", "[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin:flyby]\r\nNoStart=1\r\n",
         text("The benchmark ended, but the game did not start for 2 demos."), text("<hr><br>"), "incomplete", 0, false,
         false, "the game did not start"},
        {"a crash, a demo that does not start and one without a figure",
         "[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin:flyby]\r\nNoStart=1\r\n[StandIn:dm-rankin:botmatch]\r\n"
         "Crash=1\r\n[StandIn:ctf-bridgeoffate:flyby]\r\nNoBlock=1\r\n",
         text("The benchmark ended, but 2 game runs crashed, the game did not start for 2 demos, and 2 other demos have "
              "no figure."),
         text("<hr><br>"), "incomplete", 0, false, false, "the game did not start"},
        {"no figure at all", "[StandIn]\r\nRunTimeMs=0\r\nNoBlock=1\r\n",
         [](const test::StandInGame& g) {
             return "The benchmark ended without results: the game logged no figure. Is " + g.SystemDir() +
                    "UT2004.exe the game, and does it run?";
         },
         text("<hr><br>"), "incomplete"},
        {"the game rewrites the width", "[StandIn]\r\nRunTimeMs=0\r\nRewriteWidth=999\r\n",
         [](const test::StandInGame& g) {
             return "The benchmark stopped: the game left the width \"999\" in " + g.StuffDir() +
                    "MaxDetail.ini, which is none of the five resolutions.";
         },
         [](const test::StandInGame& g) {
             return "<b>The benchmark stopped after the 640\xD7" "480 pass:</b> the game left the width &quot;999&quot; in " +
                    g.StuffDir() + "MaxDetail.ini, which is none of the five resolutions.<br><br>";
         },
         "stopped"},
        {"a game run ended at the limit", "[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin:flyby]\r\nHang=1\r\n",
         text("The benchmark ended, but 2 game runs did not finish within 1 seconds and were ended."),
         text("<hr><br>"), "incomplete", 1},
        // No time limit: the crash alone ends each flyby run, and the botmatches still run.
        {"a game run that crashes", "[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin:flyby]\r\nCrash=1\r\n",
         text("The benchmark ended, but 2 game runs crashed."), text("<hr><br>"), "incomplete", 0, false, false,
         "the game crashed (exit code 0xC0000005)"},
        {"cancel between the passes", "[StandIn]\r\nRunTimeMs=0\r\n", text("The benchmark interrupted by the user."),
         text(""), "cancelled", 0, true},
        {"interrupted during a pass", "[StandIn]\r\nRunTimeMs=3000\r\n",
         text("Direct3D benchmarking in progress...    Resolution: 640\xD7" "480"), text(""), "interrupted", 0, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::StandInGame game;
        game.SetControl(c.control);
        test::TestEngine t;
        BenchmarkPlan plan = test::PlanFor(game.Root());
        plan.demos[3] = true;  // Botmatch - Rankin
        plan.demos[8] = true;  // Flyby - Rankin
        if (c.control.find("ctf-bridgeoffate") != std::string::npos) {
            plan.demos[0] = true;  // Botmatch - Bridge of Fate
            plan.demos[5] = true;  // Flyby - Bridge of Fate
        }
        plan.resolutions[0] = true;
        plan.resolutions[1] = true;
        plan.demoSecondsLimit = c.limitSeconds;
        if (c.cancelAfterFirstPass) {
            t.services.onPause = [&t](unsigned ms) {
                if (ms == 5000) t.engine.Cancel();
            };
        }

        if (c.interruptDuringFirstPass) {
            t.engine.Start(plan);
            ASSERT_TRUE(sys::PumpMessagesUntil([&game] { return !game.RunRecord().empty(); }, 30000));
            t.engine.Interrupt("interrupted by the test");
            EXPECT_FALSE(t.engine.Running());
        } else {
            ASSERT_TRUE(t.Run(plan));
        }

        ASSERT_EQ(t.listener.ends.size(), 1u);
        const BenchmarkEnd& end = t.listener.ends[0];
        EXPECT_STREQ(OutcomeName(end.outcome), c.outcome);
        EXPECT_EQ(end.status, c.status(game));
        EXPECT_EQ(LastReportLine(t.listener.reportsSaved), c.reportLine(game));
        EXPECT_EQ(end.reportPath, t.listener.reportsSaved.empty() ? "" : t.listener.reportsSaved.back());
        EXPECT_EQ(end.passesStarted, static_cast<int>(t.listener.passesStarted.size()));
        EXPECT_FALSE(t.services.Get().launcher->Running()) << "nothing of the game is left running";
        if (!c.flybyReason.empty()) {
            ASSERT_EQ(t.listener.passesRead.size(), 2u);
            const std::vector<record::DemoResult>& results = t.listener.passesRead[0].results;
            if (c.control.find("Crash") == std::string::npos) {
                EXPECT_EQ(results.at(0).figure.has_value(), true) << "the botmatch ran";
            }
            EXPECT_EQ(results.back().reason, c.flybyReason);
            if (c.flybyReason == "the game did not start") {
                ASSERT_FALSE(t.listener.reportsSaved.empty());
                EXPECT_NE(test::ReadBytes(t.listener.reportsSaved.back())
                              .find("Flyby - Rankin<br>\r\nNo result: the game did not start for this demo<br><br>\r\n"),
                          std::string::npos);
            }
        }
    }
}

// The game's folder goes away while a pass runs (its drive is removed): the benchmark stops and
// says which folder, instead of blaming the game for the width it cannot read.
TEST(Engine, AGameFolderGoneDuringAPassIsNamed) {
    test::StandInGame game;
    game.SetControl("[StandIn]\r\nRunTimeMs=1500\r\n");
    test::TestEngine t;
    BenchmarkPlan plan = test::PlanFor(game.Root());
    plan.demos[3] = true;
    plan.resolutions[0] = true;
    plan.resolutions[1] = true;
    t.engine.Start(plan);
    ASSERT_TRUE(sys::PumpMessagesUntil([&game] { return !game.RunRecord().empty(); }, 30000));
    const std::string root = game.Root().substr(0, game.Root().size() - 1);
    ASSERT_TRUE(MoveFileA(root.c_str(), (root + "-gone").c_str())) << GetLastError();
    ASSERT_TRUE(sys::PumpMessagesUntil([&t] { return !t.engine.Running(); }, 30000));
    // Moved back before the checks on the end, because a failed ASSERT leaves the test at once and
    // the folder would keep its other name.
    MoveFileA((root + "-gone").c_str(), root.c_str());

    ASSERT_EQ(t.listener.ends.size(), 1u);
    EXPECT_EQ(t.listener.ends[0].outcome, Outcome::Stopped);
    EXPECT_EQ(t.listener.ends[0].status,
              "The benchmark stopped: the game's folder " + game.Root() + " can no longer be read.");
    // Two resolutions were ticked, so a count of one shows that the second pass was not tried.
    EXPECT_EQ(t.listener.passesStarted.size(), 1u);
}

// Fails the way ResumeThread does: it returns (DWORD)-1 and leaves the reason in the thread's last
// error, here the "access denied" that the expected status quotes.
DWORD WINAPI NotResumed(HANDLE) {
    SetLastError(ERROR_ACCESS_DENIED);
    return static_cast<DWORD>(-1);
}
// The launcher's port answers until its watcher first sleeps with a time limit set, then is lost.
BOOL WINAPI PortLost(HANDLE port, LPDWORD bytes, PULONG_PTR key, LPOVERLAPPED* overlapped, DWORD ms) {
    // The real call is made first, so the launcher gets its true completions and only the outcome
    // of a timed wait is changed.
    const BOOL got = ::GetQueuedCompletionStatus(port, bytes, key, overlapped, ms);
    // A wait that runs out returns FALSE with a null overlapped pointer and WAIT_TIMEOUT. Only
    // that case becomes an invalid handle; a completion that was taken from the port passes
    // through unchanged. A wait without a limit never times out, so the loss shows only at a timed
    // one.
    if (!got && *overlapped == nullptr && GetLastError() == WAIT_TIMEOUT) SetLastError(ERROR_INVALID_HANDLE);
    return got;
}

// A launcher that fails, at the start of a pass or while it runs: the benchmark stops with the
// launcher's reason, after the first pass's results, and nothing of the game is left.
TEST(Engine, ALauncherFailureStopsTheBenchmarkWithItsReason) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*fail)(sys::LauncherCalls&);
        std::function<std::string(const test::StandInGame&)> cause;
        // Serves for the passes started as well as for those read, since in both cases the two
        // counts agree.
        int passesRead;
    };
    const Case cases[] = {
        {"the batch cannot be set going", [](sys::LauncherCalls& c) { c.resumeThread = NotResumed; },
         [](const test::StandInGame& g) {
             // The reason after the last colon is the error NotResumed sets, so it must reach the
             // status without being overwritten on the way.
             return "Cannot run " + g.SystemDir() + "framewright.bat: it was created but could not be started: " +
                    sys::SystemErrorText(ERROR_ACCESS_DENIED);
         },
         0},
        {"the run can no longer be watched", [](sys::LauncherCalls& c) { c.getQueuedCompletionStatus = PortLost; },
         [](const test::StandInGame&) {
             return "The game run was ended: its processes could no longer be watched: " +
                    sys::SystemErrorText(ERROR_INVALID_HANDLE);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::StandInGame game;
        game.SetControl("[StandIn]\r\nRunTimeMs=3000\r\n");
        sys::LauncherCalls calls;
        // Replaces a single call in the table, so the launcher meets one failure while its other
        // calls stay as they were.
        c.fail(calls);
        // Declared before the TestEngine, which is given a reference to it, so that it is
        // destroyed after the engine.
        std::unique_ptr<sys::ProcessLauncher> launcher = sys::CreateProcessLauncher(calls);
        test::TestEngine t(*launcher);
        BenchmarkPlan plan = test::PlanFor(game.Root());
        plan.demos[3] = true;
        plan.resolutions[0] = true;
        plan.resolutions[1] = true;
        plan.demoSecondsLimit = 1;  // the watcher's first timed sleep, while the run lasts 3 s
        ASSERT_TRUE(t.Run(plan));

        ASSERT_EQ(t.listener.ends.size(), 1u);
        EXPECT_EQ(t.listener.ends[0].outcome, Outcome::Stopped);
        EXPECT_EQ(t.listener.ends[0].status, "The benchmark stopped: " + c.cause(game));
        EXPECT_EQ(t.listener.passesRead.size(), static_cast<size_t>(c.passesRead));
        // A batch that was created but could not be resumed is not told as a started pass, hence
        // 0. When the watching fails, the first pass was started and is still read, and the second
        // never starts, hence 1.
        EXPECT_EQ(t.listener.passesStarted.size(), static_cast<size_t>(c.passesRead));
        // Asked of the launcher itself: after either failure it must have no run left.
        EXPECT_FALSE(launcher->Running());
    }
}

// What the engine tells its listener along a benchmark of two passes, in order.
TEST(Engine, TellsEachPassAndItsFiguresAsTheyHappen) {
    test::StandInGame game;
    // The flyby takes the figures of its list in turn, 100 in the first pass and 110 in the
    // second, so a result read from the wrong pass would show.
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin:botmatch]\r\nFigure=61.50\r\n"
                    "[StandIn:dm-rankin:flyby]\r\nFigures=100,110\r\n");
    test::TestEngine t;
    BenchmarkPlan plan = test::PlanFor(game.Root());
    plan.demos[3] = true;
    plan.demos[8] = true;
    plan.resolutions[1] = true;
    plan.resolutions[2] = true;
    ASSERT_TRUE(t.Run(plan));

    // The success text comes after each pass, not only after the last, so it alone does not mean
    // that the benchmark is over.
    EXPECT_EQ(t.listener.statuses, (std::vector<std::string>{
                                       "Direct3D benchmarking in progress...    Resolution: 800\xD7" "600",
                                       "The benchmarking is successfull !",
                                       "Direct3D benchmarking in progress...    Resolution: 1024\xD7" "768",
                                       "The benchmarking is successfull !",
                                   }));
    // These are the indexes ticked above, not a count of passes: index 1 is 800 by 600 and index 2
    // is 1024 by 768.
    EXPECT_EQ(t.listener.passesStarted, (std::vector<size_t>{1, 2}));
    ASSERT_EQ(t.listener.passesRead.size(), 2u);
    for (size_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        const record::Pass& pass = t.listener.passesRead[p];
        // Resolution 0 is not ticked, so pass 0 has resolution 1 and pass 1 has resolution 2.
        EXPECT_EQ(pass.resolution, p + 1);
        ASSERT_EQ(pass.results.size(), 2u);
        // The figure is kept as the text the game logged; turned into a number and back, "61.50"
        // would lose its last zero.
        EXPECT_EQ(pass.results[0].figure, std::optional<std::string>("61.50"));
        EXPECT_EQ(pass.results[1].figure, std::optional<std::string>(p == 0 ? "100" : "110"));
    }
    // Two passes give one such call, so it is not made once for each pass.
    EXPECT_EQ(t.listener.passesOver, 1);
    EXPECT_EQ(t.listener.reportsSaved, std::vector<std::string>{game.Root() + "Benchmark\\Results\\result_14_35_07_.htm"});
    EXPECT_TRUE(t.listener.messages.empty());
    EXPECT_TRUE(test::Exists(game.Root() + "Benchmark\\Results\\result_14_35_07_.json"));
    // The finished benchmark can still be read from the engine after its end has been told.
    EXPECT_EQ(t.engine.LastBenchmark().passes.size(), 2u);
}

// The figure the stand-in logged for each run, by "map kind" in the order it ran them, from its
// own run record.
std::vector<std::string> FiguresRun(const test::StandInGame& game) {
    std::vector<std::string> figures;
    const std::vector<std::string> maps = game.RunValues("map");
    const std::vector<std::string> kinds = game.RunValues("kind");
    const std::vector<std::string> values = game.RunValues("figure");
    for (size_t i = 0; i < values.size(); ++i) figures.push_back(maps[i] + " " + kinds[i] + " " + values[i]);
    return figures;
}

// Every figure is filed under the demo whose game run logged it, checked against the stand-in's
// own record of its runs, however the job's messages go and whichever line's game never starts.
TEST(Engine, EveryFigureIsFiledUnderTheDemoWhoseRunLoggedIt) {
    struct Row {
        const char* name;
        unsigned lost;
        std::string control;
        std::vector<std::string> reasons;  // of the three demos; empty: a figure
        bool late = false;  // each run's start and end heard of after the next run logged its block
    };
    const std::string base = "[StandIn]\r\nRunTimeMs=400\r\n";
    const std::string quick = "[StandIn]\r\nRunTimeMs=0\r\n";
    const Row rows[] = {
        {"every start message lost", 1u << JOB_OBJECT_MSG_NEW_PROCESS, base, {"", "", ""}},
        {"every end message lost", (1u << JOB_OBJECT_MSG_EXIT_PROCESS) | (1u << JOB_OBJECT_MSG_ABNORMAL_EXIT_PROCESS),
         base, {"", "", ""}},
        {"the middle line's game does not start", 0, base + "[StandIn:dm-rankin:botmatch]\r\nNoStart=1\r\n",
         {"", "the game did not start", ""}},
        {"the first line's game does not start and start messages are lost", 1u << JOB_OBJECT_MSG_NEW_PROCESS,
         base + "[StandIn:ctf-bridgeoffate:botmatch]\r\nNoStart=1\r\n", {"the game did not start", "", ""}},
        {"every start and end heard of late", 0, quick, {"", "", ""}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::StandInGame game;
        game.SetControl(row.control);
        test::lostJobMessages = row.lost;
        sys::LauncherCalls calls;
        calls.getQueuedCompletionStatus = row.late ? test::LateJobMessages : test::LosingJobMessages;
        if (row.late) calls.registerWaitForSingleObject = test::LateWait;
        std::unique_ptr<sys::ProcessLauncher> launcher = sys::CreateProcessLauncher(calls);
        test::TestEngine t(*launcher);
        BenchmarkPlan plan = test::PlanFor(game.Root());
        plan.demos[0] = true;  // Botmatch - Bridge of Fate
        plan.demos[3] = true;  // Botmatch - Rankin
        plan.demos[8] = true;  // Flyby - Rankin: the same map as the one before
        plan.resolutions[2] = true;
        ASSERT_TRUE(t.Run(plan));
        test::lostJobMessages = 0;

        ASSERT_EQ(t.listener.passesRead.size(), 1u);
        const std::vector<record::DemoResult>& results = t.listener.passesRead[0].results;
        ASSERT_EQ(results.size(), 3u);
        const char* const runs[] = {"ctf-bridgeoffate botmatch ", "dm-rankin botmatch ", "dm-rankin flyby "};
        std::vector<std::string> filed;
        std::vector<std::string> reasons;
        for (size_t i = 0; i < 3; ++i) {
            if (results[i].figure) filed.push_back(runs[i] + *results[i].figure);
            reasons.push_back(results[i].reason);
        }
        EXPECT_EQ(filed, FiguresRun(game));
        EXPECT_EQ(reasons, row.reasons);
    }
}

// A pass cut short keeps the figures of the demos whose game runs had ended: the command line's
// interrupt and the window's close end the game run in progress, which is told as interrupted;
// a benchmark stopped by an unknown width keeps all its pass's demos.
TEST(Engine, APassCutShortKeepsTheDemosWhoseRunsEnded) {
    struct Row {
        const char* name;
        std::function<void(test::TestEngine&)> cut;  // once the third demo's game runs; none: let it end
        std::string control;
        const char* outcome;
        std::vector<std::string> ends;
    };
    const std::string third = "[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin:flyby]\r\nRunTimeMs=60000\r\n";
    const Row rows[] = {
        {"interrupted (Ctrl+C)", [](test::TestEngine& t) { t.engine.Interrupt("interrupted by the test"); }, third,
         "interrupted", {"figure", "figure", "the game run was interrupted"}},
        {"the window closed", [](test::TestEngine& t) { t.engine.LetGo(); }, third, "",
         {"figure", "figure", "the game run was interrupted"}},
        {"stopped by an unknown width", nullptr,
         "[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin:botmatch]\r\nRewriteWidth=999\r\n", "stopped",
         {"figure", "figure", "figure"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::StandInGame game;
        game.SetControl(row.control);
        test::TestEngine t;
        BenchmarkPlan plan = test::PlanFor(game.Root());
        plan.demos[0] = true;
        plan.demos[3] = true;
        plan.demos[8] = true;
        plan.resolutions[0] = true;
        plan.resolutions[1] = true;
        if (row.cut) {
            t.engine.Start(plan);
            ASSERT_TRUE(sys::PumpMessagesUntil([&game] { return game.RunRecord().size() == 3; }, 30000));
            row.cut(t);
        } else {
            ASSERT_TRUE(t.Run(plan));
        }
        EXPECT_FALSE(t.launcher->Running()) << "nothing of the game is left running";

        const record::Benchmark& benchmark = t.engine.LastBenchmark();
        ASSERT_EQ(benchmark.passes.size(), 1u);
        std::vector<std::string> ends;
        for (const record::DemoResult& r : benchmark.passes[0].results) ends.push_back(r.figure ? "figure" : r.reason);
        EXPECT_EQ(ends, row.ends);
        const std::vector<std::string> figures = game.RunValues("figure");
        EXPECT_EQ(benchmark.passes[0].results[0].figure, std::optional<std::string>(figures[0]));
        EXPECT_EQ(benchmark.passes[0].results[1].figure, std::optional<std::string>(figures[1]));
        if (*row.outcome != '\0') {
            ASSERT_EQ(t.listener.ends.size(), 1u);
            EXPECT_STREQ(OutcomeName(t.listener.ends[0].outcome), row.outcome);
        } else {
            // Kept as the record where the report would have gone.
            const std::string record = test::ReadBytes(game.Root() + "Benchmark\\Results\\result_14_35_07_.json");
            EXPECT_NE(record.find("\"" + figures[1] + "\""), std::string::npos) << record;
            EXPECT_NE(record.find("the game run was interrupted"), std::string::npos) << record;
        }
    }
}

// A second engine on a game the first one benchmarks is refused before it touches a file, told
// who holds the game; once the first has ended, the game is free again.
TEST(Engine, ASecondStartOnAHeldGameIsRefusedNamingTheHolder) {
    test::StandInGame game;
    game.SetControl("[StandIn]\r\nRunTimeMs=1500\r\n");
    test::TestEngine first;
    BenchmarkPlan plan = test::PlanFor(game.Root());
    plan.demos[3] = true;
    plan.resolutions[0] = true;
    first.engine.Start(plan);
    ASSERT_TRUE(sys::PumpMessagesUntil([&game] { return !game.RunRecord().empty(); }, 30000));

    std::unique_ptr<sys::ProcessLauncher> otherLauncher = sys::CreateProcessLauncher();
    test::TestEngine second(*otherLauncher);
    BenchmarkPlan other = plan;
    other.resolutions[0] = false;
    other.resolutions[4] = true;
    second.engine.Start(other);
    EXPECT_FALSE(second.engine.Running());
    const std::string held = "Nothing was started: the game in " + game.Root() + " is being benchmarked by " +
                             sys::ProgramFileName() + " on " + sys::MachineName() +
                             " since 2004-06-15 14:35:07. One benchmark at a time runs on a game; start this one when "
                             "that one has ended.";
    EXPECT_EQ(second.listener.messages, std::vector<std::string>{held});
    ASSERT_EQ(second.listener.ends.size(), 1u);
    EXPECT_EQ(second.listener.ends[0].outcome, Outcome::Stopped);
    EXPECT_EQ(second.listener.ends[0].reason, held);
    EXPECT_EQ(second.listener.ends[0].passesStarted, 0);
    EXPECT_EQ(second.listener.passesOver, 1) << "the window is uncovered";
    EXPECT_TRUE(second.engine.RefusedAsHeld());

    ASSERT_TRUE(sys::PumpMessagesUntil([&first] { return !first.engine.Running(); }, 30000));
    EXPECT_EQ(first.listener.ends.at(0).outcome, Outcome::Complete) << "the first one's files were left alone";
    EXPECT_EQ(game.RunValues("res"), std::vector<std::string>{"640x480"});
    ASSERT_TRUE(second.Run(other));
    EXPECT_EQ(second.listener.ends.at(1).outcome, Outcome::Complete) << "free again once the first has ended";
}

record::DemoResult NoFigure(const std::string& reason) {
    record::DemoResult result;
    result.reason = reason;
    return result;
}

// The texts the status line and the report take, as the user reads them.
TEST(Engine, StatusAndReportTextsAreExactlyThese) {
    const std::pair<std::string, std::string> texts[] = {
        {MissingFolderText("C:\\G\\Benchmark\\Stuff\\"),
         "Nothing was started: the folder C:\\G\\Benchmark\\Stuff\\ does not exist."},
        {MissingProgramText("C:\\G\\System\\UT2004.exe"),
         "Nothing was started: the game's program C:\\G\\System\\UT2004.exe does not exist."},
        {StoppedText("the disk is full."), "The benchmark stopped: the disk is full."},
        {StoppedText(NoResolutionLeftCause("1280", 1)),
         "The benchmark stopped: no ticked resolution is left after the 1280 pass, yet 1 pass remains."},
        {StoppedText(NoResolutionLeftCause("1600", 2)),
         "The benchmark stopped: no ticked resolution is left after the 1600 pass, yet 2 passes remain."},
        {NoFiguresEndedText(1, 900),
         "The benchmark ended without results: 1 game run did not finish within 900 seconds and was ended."},
        {RunsEndedText(3, 60), "The benchmark ended, but 3 game runs did not finish within 60 seconds and were ended."},
        {RunsEndedText(0, 900, 1), "The benchmark ended, but 1 game run crashed."},
        {RunsEndedText(1, 60, 2),
         "The benchmark ended, but 1 game run did not finish within 60 seconds and was ended, and 2 game runs crashed."},
        {NoFiguresEndedText(0, 900, 3), "The benchmark ended without results: 3 game runs crashed."},
        {ReportResultLine(NoFigure(GameCrashed(0xC0000005u))), "No result: the game crashed (exit code 0xC0000005)<br><br>"},
        {GameCrashed(0xC000001Du), "the game crashed (exit code 0xC000001D)"},
        {ReportResultLine(NoFigure(GameCrashed(std::nullopt))), "No result: the game crashed<br><br>"},
        {ReportResultLine(NoFigure(kDidNotStartReason)), "No result: the game did not start for this demo<br><br>"},
        {kDidNotStartReason, "the game did not start"},
        {RunsEndedText(RunTrouble{0, 900, 0, 1}), "The benchmark ended, but the game did not start for 1 demo."},
        {RunsEndedText(RunTrouble{1, 60, 1, 3}),
         "The benchmark ended, but 1 game run did not finish within 60 seconds and was ended, 1 game run crashed, and "
         "the game did not start for 3 demos."},
        {RunsEndedText(RunTrouble{0, 900, 0, 0, 1}), "The benchmark ended, but 1 demo has no figure."},
        {RunsEndedText(RunTrouble{0, 900, 2, 0, 3}), "The benchmark ended, but 2 game runs crashed, and 3 other demos have no figure."},
        {NoFiguresEndedText(RunTrouble{0, 900, 0, 2}), "The benchmark ended without results: the game did not start for 2 demos."},
        {kNoFiguresLogUnreadText,
         "The benchmark ended without results: the frame-rate log could not be read; see the report."},
        {kLogKeptText, "The benchmark ended, but the frame-rate log could not be deleted; see the report."},
        {StoppedReportLine("", "a <b> & \"c\""),
         "<b>The benchmark stopped before its first pass:</b> a &lt;b&gt; &amp; &quot;c&quot;<br><br>"},
        {ReportNoteLine("Cannot delete x"), "Note: Cannot delete x<br><br>"},
    };
    for (const auto& [actual, expected] : texts) EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace fw
