// The "run" verb through the real console program, started as a script starts it: through
// cmd.exe, which finds framewright.com before framewright.exe and waits for it, with real pauses.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramRunner.h"
#include "cli/CommandLine.h"
#include "cli/RunCommand.h"
#include "settings/SettingsFile.h"
#include "support/StandInGame.h"
#include "support/TestSupport.h"
#include "sys/Files.h"

namespace fw {
namespace {

using test::Finished;
using test::InstalledPrograms;
using test::StandInGame;

// Two resolutions, two demos and three repeats make twelve timed results, which the program must
// gather into four summary rows, each over three runs.
TEST(RunProgram, RepeatsThroughCmdAndWritesEachReportAndOneRecord) {
    StandInGame game;
    // Botmatch gives the same figure each time, so its spread must be exactly 0. Flyby's three
    // figures differ, and each resolution must get all three of them for both flyby rows to come
    // out alike.
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin:botmatch]\r\nFigure=61.50\r\n"
                    "[StandIn:dm-rankin:flyby]\r\nFigures=100,110,120\r\n");
    const InstalledPrograms programs;

    const Finished f = programs.TypedAtCmd("run --game " + test::QuotedFolder(game.Root()) +
                                      " --demos botmatch-rankin,flyby-rankin --resolutions 640x480,800x600 --repeat 3",
                                  180000);

    EXPECT_EQ(f.exitCode, static_cast<unsigned long>(cli::kExitOk)) << f.err;
    EXPECT_EQ(f.err, "");
    // For flyby the mean is 330 / 3 = 110 and the deviation is sqrt((100 + 0 + 100) / 2) = 10,
    // dividing by runs less one. With Student's t for 2 degrees of freedom the interval is 110 -/+
    // 4.303 x 10 / sqrt 3 = 110 -/+ 24.84.
    const std::string table =
        "\nResolution  Demo               Mean fps +/- standard deviation (runs, 95 % confidence interval)\n"
        "640x480     Botmatch - Rankin  61.50 +/- 0.00 (3 runs, 95 % CI 61.50 to 61.50)\n"
        "640x480     Flyby - Rankin     110.00 +/- 10.00 (3 runs, 95 % CI 85.16 to 134.84)\n"
        "800x600     Botmatch - Rankin  61.50 +/- 0.00 (3 runs, 95 % CI 61.50 to 61.50)\n"
        "800x600     Flyby - Rankin     110.00 +/- 10.00 (3 runs, 95 % CI 85.16 to 134.84)\n";
    // Searched for rather than compared whole, because the output holds other text too, such as
    // the record's path checked below.
    EXPECT_NE(f.out.find(table), std::string::npos) << f.out;

    const std::string results = game.Root() + "Benchmark\\Results\\";
    // One report for each repeat, not for each resolution and demo, which would make four.
    EXPECT_EQ(test::NamesIn(results, "*.htm").size(), 3u);
    const std::vector<std::string> records = test::NamesIn(results, "*.json");
    // An assertion that stops the test, since records[0] is read next.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NE(f.out.find("Record: " + results + records[0] + "\n"), std::string::npos) << f.out;
    const nlohmann::json record = nlohmann::json::parse(test::ReadBytes(results + records[0]));
    EXPECT_EQ(record["runs"].size(), 3u);
    // Index 3 is the last of the four summaries, a flyby one. Its figures are whole numbers that
    // doubles hold exactly, so plain equality is enough.
    EXPECT_EQ(record["summary"][3]["mean"], 110.0);
    EXPECT_EQ(record["summary"][3]["stddev"], 10.0);
    EXPECT_FALSE(test::Exists(settings::SettingsPath(programs.folder.Path()))) << "the command line writes no settings";
}

TEST(RunProgram, BadUsageVersionAndHelpThroughCmd) {
    struct Case {
        std::string arguments;
        unsigned long exitCode;
        std::string out;  // what it starts with
        std::string err;  // what it starts with
    };
    // The version is read from framewright.com itself, so a new release needs no change here.
    const Case cases[] = {
        {"run --repeat abc", cli::kExitBadInput, "", "--repeat takes a whole number from 1 to 1000, not \"abc\"\r\n"},
        {"run --demos flyby-nowhere", cli::kExitBadInput, "", "--demos: no demo is called \"flyby-nowhere\""},
        {"--version", cli::kExitOk, "Framewright " + test::ProductVersionOf(test::ProgramFolder() + "framewright.com") + "\r\n",
         ""},
        {"run --help", cli::kExitOk, "framewright run [options]\r\n\r\nRuns benchmarks with no window", ""},
        {"/?", cli::kExitOk, "Framewright benchmarks the Unreal Tournament 2004 demo.", ""},
        {"share -?", cli::kExitOk, "framewright share RECORD... [options]\r\n", ""},
    };
    const InstalledPrograms programs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Finished f = programs.TypedAtCmd(c.arguments);
        EXPECT_EQ(f.exitCode, c.exitCode);
        // Only the expected text's length is compared, so later wording may change freely. Output
        // shorter than that fails the comparison.
        EXPECT_EQ(f.rawOut.substr(0, c.out.size()), c.out) << f.rawOut;
        EXPECT_EQ(f.rawErr.substr(0, c.err.size()), c.err) << f.rawErr;
        // Windows' line ends whatever the output is: here, files.
        for (const std::string* raw : {&f.rawOut, &f.rawErr}) {
            // The raw bytes are searched for each LF. One at position 0 has nothing before it, so
            // it counts as bare and the index never goes below zero.
            for (size_t at = raw->find('\n'); at != std::string::npos; at = raw->find('\n', at + 1)) {
                EXPECT_TRUE(at > 0 && (*raw)[at - 1] == '\r') << "a bare LF at " << at << " in " << *raw;
            }
        }
    }
}

// framewright.com holds none of the program: without framewright.exe beside it, it says so.
TEST(RunProgram, ConsoleProgramWithoutTheWindowProgramSaysSo) {
    const test::TempDir folder;
    ASSERT_TRUE(sys::CopyFileReplacing(sys::ExecutableFolder() + "framewright.com", folder / "framewright.com").ok());
    test::ProgramStart start;
    // Started directly, not through cmd.exe, with the path quoted in case the temporary folder's
    // name has spaces. The arguments are valid, so the exit code can only come from the missing
    // program.
    start.commandLine = "\"" + (folder / "framewright.com") + "\" run --repeat 2";
    const Finished f = test::RunProgram(start);
    EXPECT_EQ(f.exitCode, static_cast<unsigned long>(cli::kExitNotStarted));
    EXPECT_EQ(f.out, "");
    EXPECT_EQ(f.err, (folder / "framewright.exe") +
                         " is missing. framewright.com only starts framewright.exe, which must be in the same folder.\n");
}

}  // namespace
}  // namespace fw
