// Ctrl+C and Ctrl+Break delivered by the console to the real console program during a game run:
// a helper sharing the program's console raises the event, as the keyboard does. (The program
// stays in the helper's process group; see CtrlEventSender.cpp.)
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramRunner.h"
#include "cli/CommandLine.h"
#include "cli/RunSeries.h"
#include "record/RunRecord.h"
#include "support/StandInGame.h"
#include "support/TestSupport.h"

namespace fw {
namespace {

// The helper's exit code when the system refused to raise the event. Wine 8 refuses Ctrl+Break
// (GenerateConsoleCtrlEvent fails with ERROR_INVALID_HANDLE); Windows raises it.
constexpr unsigned long kEventRefused = 253;

bool UnderWine() { return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr; }

struct Row {
    const char* name;
    const char* kind;  // the helper's first argument
};

// Each event in a test of its own, each in a process of its own under ctest.
class ConsoleEvents : public ::testing::TestWithParam<Row> {};

TEST_P(ConsoleEvents, EndTheRunWithItsRecordAndNoGameLeft) {
    const Row& row = GetParam();
    test::StandInGame game;
    // A game run far longer than the test: only the interrupt ends it in time.
    game.SetControl("[StandIn]\r\nRunTimeMs=120000\r\n");
    test::ProgramStart start;
    start.commandLine = test::ProgramPath("ctrl_event_sender.exe") + " " + row.kind + " \"" + game.BenchmarkDir() +
                        "standin-runs.log\" " + test::ProgramPath("framewright.com") + " run --game " +
                        test::QuotedFolder(game.Root()) + " --demos botmatch-rankin,flyby-rankin --resolutions 640x480,800x600";
    start.creationFlags = DETACHED_PROCESS;  // the helper makes its console itself
    start.timeoutMs = 90000;
    const ULONGLONG began = GetTickCount64();
    const test::Finished f = test::RunProgram(start);
    if (f.exitCode == kEventRefused && UnderWine()) {
        GTEST_SKIP() << "Wine refused the console event: " << f.err;
    }

    EXPECT_EQ(f.exitCode, static_cast<unsigned long>(cli::kExitInterrupted)) << f.out << f.err;
    EXPECT_LT(GetTickCount64() - began, 60000u);
    EXPECT_EQ(f.err, std::string(cli::kInterruptedText) + "\n");
    const std::string results = game.BenchmarkDir() + "Results\\";
    const std::vector<std::string> records = test::NamesIn(results, "*.json");
    ASSERT_EQ(records.size(), 1u) << f.out;
    const nlohmann::json record = nlohmann::json::parse(test::ReadBytes(results + records[0]));
    EXPECT_EQ(record["outcome"], record::kOutcomeInterrupted);
    EXPECT_EQ(record["runs"][0]["stopped"], cli::kInterruptedText);
    EXPECT_EQ(game.RunRecord().size(), 1u) << "no game run after the interrupt";
    EXPECT_TRUE(game.ProcessesLeft().empty());
}

INSTANTIATE_TEST_SUITE_P(ConsoleInterrupt, ConsoleEvents,
                         ::testing::Values(Row{"CtrlC", "c"}, Row{"CtrlBreak", "break"}),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fw
