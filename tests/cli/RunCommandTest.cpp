// The "run" verb in process: a real benchmark against the stand-in game in a throw-away tree,
// through the window's own run chain, with the fixed pauses recorded rather than waited out and
// the clock moved on by each of them, so that the printed estimates and the reports' names are
// known beforehand.

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/CommandLine.h"
#include "cli/LocateGame.h"
#include "cli/RunCommand.h"
#include "cli/RunProgress.h"
#include "cli/RunSeries.h"
#include "engine/BenchmarkStart.h"
#include "engine/LaunchScript.h"
#include "engine/EngineTexts.h"
#include "engine/Pauses.h"
#include "gameconfig/ConfigurationSets.h"
#include "record/RunRecord.h"
#include "record/Summary.h"
#include "settings/SettingsFile.h"
#include "support/RecordingEnvironment.h"
#include "support/StandInGame.h"
#include "support/TestSupport.h"
#include "sys/Paths.h"
#include "sys/FolderFiles.h"
#include "sys/Files.h"

namespace fw {
namespace {

using test::RecordingEnvironment;
using test::StandInGame;
using ::testing::ElementsAre;

constexpr const char* kTwoDemosTwoResolutions[] = {"--demos", "botmatch-rankin,flyby-rankin", "--resolutions",
                                                   "640x480,800x600"};

// The stand-in's figures: the botmatch always 61.50, the flyby 100, 110, 120 in turn.
constexpr const char* kSpreadControl =
    "[StandIn]\r\nRunTimeMs=0\r\n"
    "[StandIn:dm-rankin:botmatch]\r\nFigure=61.50\r\n"
    "[StandIn:dm-rankin:flyby]\r\nFigures=100,110,120\r\n";

// Moves a time of day on by `ms` (the tests never cross midnight).
void Advance(sys::LocalTime& t, unsigned ms) {
    // The whole time is turned into milliseconds of the day and split again, so a carry runs
    // through all fields: 14:35:59.500 plus 700 ms is 52,560,200 ms, which gives 200 ms, then
    // 52,560 s, then 876 min, hence 14:36:00.200. The hour is not wrapped at 24.
    long long total = ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond + ms;
    t.millisecond = static_cast<int>(total % 1000);
    total /= 1000;
    t.second = static_cast<int>(total % 60);
    total /= 60;
    t.minute = static_cast<int>(total % 60);
    t.hour = static_cast<int>(total / 60);
}

// The search goes on one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class RunVerb : public ::testing::Test {
protected:
    // The hook is the one thing here that moves the clock, so the time in later report names and
    // the time-left lines follow from the pauses alone, not from how fast the machine is. A test
    // that sets onPause itself replaces this hook, and its clock then stands still.
    RunVerb() {
        env.services.onPause = [this](unsigned ms) { Advance(env.services.clock.now, ms); };
    }

    // "run" goes first and --game last, so the tests pass just the options they are about. With
    // withGame false no --game is given and the game has to be found some other way, such as
    // through the settings file.
    int Run(std::vector<std::string> arguments, bool withGame = true) {
        arguments.insert(arguments.begin(), "run");
        if (withGame) {
            arguments.push_back("--game");
            arguments.push_back(game.Root());
        }
        return cli::Run(arguments, env);
    }
    std::vector<std::string> TwoByTwo(std::vector<std::string> more = {}) {
        std::vector<std::string> a(std::begin(kTwoDemosTwoResolutions), std::end(kTwoDemosTwoResolutions));
        a.insert(a.end(), more.begin(), more.end());
        return a;
    }
    std::string Results() const { return game.Root() + "Benchmark\\Results\\"; }
    // The default name is that of the first run's report, made at 14:35:07 on the environment's
    // clock. The single record of an invocation carries the first run's name however many runs
    // follow, so most tests need no other.
    nlohmann::json Record(const std::string& name = "result_14_35_07_.json") const {
        return nlohmann::json::parse(test::ReadBytes(Results() + name));
    }

    StandInGame game;
    RecordingEnvironment env;
};

TEST_F(RunVerb, RepeatsWholeBenchmarksPrintsEachEventAndWritesOneRecord) {
    game.SetControl(kSpreadControl);

    ASSERT_EQ(Run(TwoByTwo({"--repeat", "3"})), cli::kExitOk) << env.err << env.out;

    const std::string r = Results();
    const std::string expected =
        "Game: " + game.Root() + " (from --game)\n"
        "Run 1 of 3\n"
        "  640x480 pass\n    Botmatch - Rankin: 61.50\n  About 22 s left\n    Flyby - Rankin: 100.00\n  About 10 s left\n"
        "  800x600 pass\n    Botmatch - Rankin: 61.50\n  About 27 s left\n    Flyby - Rankin: 110.00\n  About 18 s left\n"
        "  Report: " + r + "result_14_35_07_.htm\n"
        "Run 2 of 3\n"
        "  640x480 pass\n    Botmatch - Rankin: 61.50\n  About 14 s left\n    Flyby - Rankin: 120.00\n  About 6 s left\n"
        "  800x600 pass\n    Botmatch - Rankin: 61.50\n  About 15 s left\n    Flyby - Rankin: 100.00\n  About 9 s left\n"
        "  Report: " + r + "result_14_35_16_.htm\n"
        "Run 3 of 3\n"
        "  640x480 pass\n    Botmatch - Rankin: 61.50\n  About 6 s left\n    Flyby - Rankin: 110.00\n  About 2 s left\n"
        "  800x600 pass\n    Botmatch - Rankin: 61.50\n  About 3 s left\n    Flyby - Rankin: 120.00\n"
        "  Report: " + r + "result_14_35_26_.htm\n"
        "\n"
        // 110 -/+ t(0.975, 2) x 10 / sqrt 3 = 110 -/+ 4.3026527 x 5.7735 = 110 -/+ 24.84
        "Resolution  Demo               Mean fps +/- standard deviation (runs, 95 % confidence interval)\n"
        "640x480     Botmatch - Rankin  61.50 +/- 0.00 (3 runs, 95 % CI 61.50 to 61.50)\n"
        "640x480     Flyby - Rankin     110.00 +/- 10.00 (3 runs, 95 % CI 85.16 to 134.84)\n"
        "800x600     Botmatch - Rankin  61.50 +/- 0.00 (3 runs, 95 % CI 61.50 to 61.50)\n"
        "800x600     Flyby - Rankin     110.00 +/- 10.00 (3 runs, 95 % CI 85.16 to 134.84)\n"
        "Record: " + r + "result_14_35_07_.json\n";
    EXPECT_EQ(env.out, expected) << test::FirstDifference(expected, env.out);
    EXPECT_EQ(env.err, "");
    EXPECT_TRUE(env.opened.empty()) << "the command line opens no report unless asked";
    EXPECT_TRUE(env.messages.empty());

    // One record for the invocation, none per run.
    const nlohmann::json record = Record();
    EXPECT_EQ(record["outcome"], record::kOutcomeComplete);
    EXPECT_EQ(record["runs"].size(), 3u);
    // Indices count from 0: the second run, its 640x480 pass, the flyby. That is the third flyby
    // started, hence the third figure of the control file.
    EXPECT_EQ(record["runs"][1]["passes"][0]["results"][1]["fps"], 120.0);
    // One row for each pair of resolution and demo, in the order they ran: 2 x 2. Row 1 is the
    // flyby at 640x480.
    ASSERT_EQ(record["summary"].size(), 4u);
    EXPECT_EQ(record["summary"][1]["resolution"], "640x480");
    EXPECT_EQ(record["summary"][1]["demo"], "Flyby - Rankin");
    EXPECT_EQ(record["summary"][1]["n"], 3);
    EXPECT_EQ(record["summary"][1]["mean"], 110.0);
    // The deviations from 110 are -10, 10 and 0; their squares add up to 200, and 200 / (3 - 1) =
    // 100 has the root 10. Dividing by 3 instead would give 8.16.
    EXPECT_EQ(record["summary"][1]["stddev"], 10.0);
    // A heading line, then one line per figure: 3 runs x 2 resolutions x 2 demos, 13 lines in all.
    EXPECT_EQ(test::SplitCrLf(test::ReadBytes(r + "result_14_35_07_.csv")).size(), 1u + 3 * 2 * 2);
    for (const char* perRun : {"result_14_35_16_.json", "result_14_35_26_.json"}) {
        EXPECT_FALSE(test::Exists(r + perRun)) << perRun;
    }
    // As many games were started as there are figures, so no demo was run twice or left out behind
    // a correct-looking output.
    EXPECT_EQ(game.RunRecord().size(), 12u);

    // What the window's close removes is removed; nothing was written beside the program.
    for (const std::string& generated : {game.SystemDir() + kLaunchScriptName, game.StuffDir() + kMaxDetailIni,
                                         game.StuffDir() + kMaxDetailUserIni}) {
        EXPECT_FALSE(test::Exists(generated)) << generated;
    }
    EXPECT_FALSE(test::Exists(settings::SettingsPath(env.services.exeFolder.Path())));
}

// The game's own block, end to end: the report shows its third line as ever; the console, the
// record, its summary and the figures for programs take the game's average, its lowest and
// highest frame rate and its score; a capped score is told.
TEST_F(RunVerb, TheGamesOwnBlockGivesItsAverageLowestHighestAndScore) {
    // The two scores lie on either side of the point where the program calls a score capped: 54.3
    // is told plainly, 79.2 is flagged as held down by the limit of 80. The flyby's average of
    // 108.86 shows why the average is compared and not the score.
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n"
                    "[StandIn:dm-rankin:botmatch]\r\nMin=12.345678\r\nAvg=45.678901\r\nMax=98.765432\r\nScore=54.3\r\n"
                    "[StandIn:dm-rankin:flyby]\r\nMin=40.5\r\nAvg=108.86\r\nMax=230.1\r\nScore=79.2\r\n");
    test::TempDir out;
    ASSERT_EQ(Run({"--demos", "botmatch-rankin,flyby-rankin", "--resolutions", "640x480", "--repeat", "3", "--figures",
                   out / "figures.txt"}),
              cli::kExitOk)
        << env.err;

    // Each told as its game run ends, the time left after it.
    EXPECT_NE(env.out.find("  640x480 pass\n    Botmatch - Rankin: 45.68 (lowest 12.35, highest 98.77), score 54.30\n"
                           "  About 10 s left\n"
                           "    Flyby - Rankin: 108.86 (lowest 40.50, highest 230.10), score 79.20, capped by the game\n"),
              std::string::npos)
        << env.out;
    // The "Mean lowest fps" column appears because these blocks carry a lowest figure; with the
    // plain figures of the test before, the table ends at the interval. Three equal runs give a
    // spread of 0.00 and an interval of no width.
    const std::string summary =
        "Resolution  Demo               Mean fps +/- standard deviation (runs, 95 % confidence interval)  Mean lowest fps\n"
        "640x480     Botmatch - Rankin  45.68 +/- 0.00 (3 runs, 95 % CI 45.68 to 45.68)                   12.35\n"
        "640x480     Flyby - Rankin     108.86 +/- 0.00 (3 runs, 95 % CI 108.86 to 108.86)                40.50\n"
        "Flyby - Rankin at 640x480: the score is capped by the game at 80; the average is the frame rate to compare\n"
        "Record: ";
    EXPECT_NE(env.out.find(summary), std::string::npos) << env.out;

    const std::string report = test::ReadBytes(Results() + "result_14_35_07_.htm");
    // The report differs from the console on purpose of this check: it writes "BotMatch", and it
    // gives the score with six decimals where the console gives the average.
    EXPECT_NE(report.find("BotMatch - Rankin<br>\r\nScore = 54.300000 FPS<br><br>\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Flyby - Rankin<br>\r\nScore = 79.200000 FPS<br><br>\r\n"), std::string::npos) << report;

    const nlohmann::json record = Record();
    const nlohmann::json& botmatch = record["runs"][2]["passes"][0]["results"][0];
    EXPECT_EQ(botmatch["figure"], "Score = 54.300000");
    // The record keeps the figures unrounded; 45.68 is made for the console alone. The figures
    // file below has the same full digits, so a program reading either gets the same number.
    EXPECT_EQ(botmatch["fps"], 45.678901);
    EXPECT_EQ(botmatch["min_fps"], 12.345678);
    EXPECT_EQ(botmatch["max_fps"], 98.765432);
    EXPECT_EQ(botmatch["score"], 54.3);
    EXPECT_EQ(record["summary"][0]["mean"], 45.678901);
    EXPECT_EQ(record["summary"][0]["stddev"], 0.0);
    EXPECT_EQ(record["summary"][0]["min_fps_mean"], 12.345678);
    // The key is left out for a score that is not capped, rather than set to false, so a reader
    // has to test for its presence.
    EXPECT_FALSE(record["summary"][0].contains("score_capped"));
    EXPECT_EQ(record["summary"][1]["score_capped"], true);
    EXPECT_EQ(test::ReadBytes(out / "figures.txt"),
              "1 640x480 botmatch-rankin 45.678901\n1 640x480 flyby-rankin 108.86\n"
              "2 640x480 botmatch-rankin 45.678901\n2 640x480 flyby-rankin 108.86\n"
              "3 640x480 botmatch-rankin 45.678901\n3 640x480 flyby-rankin 108.86\n");
}

// The summary's words: a mean of one run, intervals, an outlier and a fall run after run.
TEST(RunSummary, OneRunIntervalsOutliersAndFallsAreTold) {
    record::RunRecord r;
    auto result = [](const char* demo, double fps) {
        record::Result x;
        x.demo = demo;
        x.fps = fps;
        return x;
    };
    // The two series call for different notes. The botmatch drops once, at the end, after going up
    // and down, so it has an outlier but no steady fall. The flyby drops at each step, and none of
    // its runs is an outlier: median 61.4, MAD 1.5, and the largest deviation, 2.7, is below 3.5 x
    // 1.4826 x 1.5 = 7.78.
    const double botmatch[] = {61.2, 61.0, 61.4, 61.2, 55.0};
    const double flyby[] = {64.1, 62.9, 61.4, 60.0, 58.7};
    for (int i = 0; i < 5; ++i) {
        record::Run run;
        // Torlan at 640x480 is put into the first run alone, which gives the one row with a single
        // figure. No deviation or interval can be worked out from one value, so the table has to
        // say so instead of printing 0.00.
        if (i == 0) run.passes.push_back({"640x480", 640, 480, "", "", 0, {result("Botmatch - Torlan", 61.5)}});
        run.passes.push_back({"1024x768", 1024, 768, "", "", 0,
                              {result("Botmatch - Rankin", botmatch[i]), result("Flyby - Rankin", flyby[i])}});
        r.runs.push_back(run);
    }
    const auto rows = record::Summarize(r);
    // Botmatch: mean 299.8 / 5 = 59.96, squares of deviations 30.832 / 4, sd 2.7763; Flyby: mean
    // 61.42, 18.788 / 4, sd 2.1673; half the interval t(0.975, 4) = 2.776445 x sd / sqrt 5:
    // 3.4472 and 2.6910. The botmatch's fifth run: median 61.2, MAD 0.2, 6.2 > 3.5 x 1.4826 x 0.2.
    const std::string expected =
        "Resolution  Demo               Mean fps +/- standard deviation (runs, 95 % confidence interval)\n"
        "640x480     Botmatch - Torlan  61.50 (one run: spread unknown)\n"
        "1024x768    Botmatch - Rankin  59.96 +/- 2.78 (5 runs, 95 % CI 56.51 to 63.41)\n"
        "1024x768    Flyby - Rankin     61.42 +/- 2.17 (5 runs, 95 % CI 58.73 to 64.11)\n"
        "Botmatch - Rankin at 1024x768: run 5 is far from the others (an outlier, kept in the mean); without it the "
        "mean is 61.20\n"
        "Flyby - Rankin at 1024x768 falls from 64.1 to 58.7 over 5 runs: heat or throttling?\n";
    // Table and notes are joined as the console shows them. The outlier stays in the mean of
    // 59.96, and its note gives the mean of the other four: 244.8 / 4 = 61.20.
    const std::string told = cli::SummaryTable(rows) + cli::SummaryNotes(rows);
    EXPECT_EQ(told, expected) << test::FirstDifference(expected, told);

    // With no frame rate in the result, the line falls back to the figure's text as it stands. The
    // 3 is the demo's place in the list counted from 0, which is Botmatch - Rankin.
    record::DemoResult scoreOnly{3, std::string("Score = 54.300000"), "", std::nullopt};
    EXPECT_EQ(cli::ResultLine(scoreOnly), "    Botmatch - Rankin: Score = 54.300000\n") << "no average to give";
}

// The spread is the standard deviation as a percentage of the mean, and the widest one decides.
// For "50,100,75" two runs give 17.68 / 62.5 = 28.3 % at 640x480 and 35.36 / 75 = 47.1 % at
// 800x600, so the latter is named. After four runs both deviations are 23.94, but the means are
// 68.75 and 81.25, so 640x480 is now the wider with 34.8 %.
TEST_F(RunVerb, MaxRepeatAddsRunsWhileTheSpreadIsTooWide) {
    struct Case {
        const char* figures;
        std::vector<std::string> options;
        size_t runs;
        std::string extraRunLine;  // the first one, if any
        std::string lastLine;      // the console's last line
        bool targetMet;
        // Missing the target leaves the exit code at success unless --strict-rsd is given, so only
        // that case sets another.
        int exitCode = cli::kExitOk;
    };
    // Each resolution's pass takes the next figure: the first two runs give 50, 75 at 640x480
    // and 100, 50 at 800x600 for "50,100,75".
    const Case cases[] = {
        // Spread 28 % and 47 %, and no better later: stops at the most.
        {"50,100,75", {"--repeat", "2", "--max-repeat", "4"}, 4,
         "Run 3 (of at most 4): the spread of Flyby - Rankin at 800x600 is 47.1 %, above 3.5 %\n",
         "The spread of Flyby - Rankin at 640x480 is 34.8 %, above the 3.5 % asked, after the 4 runs allowed.\n",
         false},
        // 0.4 % and 0.7 %: within the default 3.5 %.
        {"100,101,100.5", {"--repeat", "2", "--max-repeat", "4"}, 2, "", "", true},
        // ... but not within 0.5 %, which the third run reaches (100, 100.5, 101: 0.50 % of 100.5) ...
        {"100,101,100.5", {"--repeat", "2", "--max-repeat", "3", "--max-rsd", "0.5"}, 3,
         "Run 3 (of at most 3): the spread of Flyby - Rankin at 800x600 is 0.7 %, above 0.5 %\n", "", true},
        // ... nor 0.3 %, which it does not: said at the end, and an exit code only when asked for.
        {"100,101,100.5", {"--repeat", "2", "--max-repeat", "3", "--max-rsd", "0.3"}, 3,
         "Run 3 (of at most 3): the spread of Flyby - Rankin at 800x600 is 0.7 %, above 0.3 %\n",
         "The spread of Flyby - Rankin at 640x480 is 0.5 %, above the 0.3 % asked, after the 3 runs allowed.\n", false},
        {"100,101,100.5", {"--repeat", "2", "--max-repeat", "3", "--max-rsd", "0.3", "--strict-rsd"}, 3,
         "Run 3 (of at most 3): the spread of Flyby - Rankin at 800x600 is 0.7 %, above 0.3 %\n",
         "The spread of Flyby - Rankin at 640x480 is 0.5 %, above the 0.3 % asked, after the 3 runs allowed.\n", false,
         cli::kExitSomeNoFigure},
    };
    // Each case needs a game of its own: the figures are handed out in turn, and runs left over
    // from an earlier case would shift which resolution gets which figure. With "100,101,100.5"
    // both resolutions hold the same three figures after three runs, a tie at 0.4975 %, and the
    // closing line names 640x480.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figures);
        StandInGame fresh;
        fresh.SetControl(std::string("[StandIn]\r\nRunTimeMs=0\r\nFigure=61.50\r\n[StandIn:dm-rankin:flyby]\r\nFigures=") +
                         c.figures + "\r\n");
        RecordingEnvironment e;
        std::vector<std::string> arguments = {"run", "--game", fresh.Root()};
        for (const std::string& a : TwoByTwo(c.options)) arguments.push_back(a);

        EXPECT_EQ(cli::Run(arguments, e), c.exitCode) << e.err;

        const nlohmann::json record =
            nlohmann::json::parse(test::ReadBytes(fresh.Root() + "Benchmark\\Results\\result_14_35_07_.json"));
        EXPECT_EQ(record["runs"].size(), c.runs);
        const nlohmann::json& repeats = record["repeats"];
        EXPECT_EQ(repeats["repeat"], 2);
        // The values are picked by position: options[3] is what follows --max-repeat and
        // options[5] what follows --max-rsd. A new case has to keep that order. Without a
        // --max-rsd the record shows the default, 3.5.
        EXPECT_EQ(repeats["max_repeat"], std::stoi(c.options[3]));
        EXPECT_EQ(repeats["max_rsd"], c.options.size() > 4 ? std::stod(c.options[5]) : 3.5);
        EXPECT_EQ(repeats["target_met"], c.targetMet);
        EXPECT_TRUE(repeats["widest_rsd"].is_number());
        const std::string tail = "Record: " + fresh.Root() + "Benchmark\\Results\\result_14_35_07_.json\n" + c.lastLine;
        // The smaller length is subtracted so that an output shorter than the expected tail is
        // compared whole; otherwise the unsigned subtraction would wrap round and substr would
        // throw.
        EXPECT_EQ(e.out.substr(e.out.size() - std::min(e.out.size(), tail.size())), tail);
        const size_t extra = e.out.find("Run 3 (");
        // Cuts out the first "Run 3 (" line with its line feed, or gives an empty text if no run
        // was added, which is what extraRunLine holds in that case. A fourth run's line is not
        // looked at.
        EXPECT_EQ(extra == std::string::npos ? std::string() : e.out.substr(extra, e.out.find('\n', extra) + 1 - extra),
                  c.extraRunLine);
        // HasFailure covers the whole test so far, so after one failing case the later ones print
        // their output as well.
        if (::testing::Test::HasFailure()) {
            std::string diag = "what happened:\nout:\n" + e.out + "\nerr:\n" + e.err + "\nstandin runs:\n";
            for (const std::string& r : fresh.RunRecord()) diag += r + "\n";
            diag += "record:\n" + record.dump(1) + "\n";
            ADD_FAILURE() << diag;
        }
    }
}

// --figures: every figure of every run, one line each, as the record holds it; a demo without a
// figure says "none". The people's output only gains the file's path.
TEST_F(RunVerb, FiguresFileHoldsEveryRunsFiguresAsTheRecordDoes) {
    struct Case {
        const char* name;
        const char* control;
        int exitCode;
        std::string figures;  // exactly
    };
    // In the second case the botmatch's figure is a text with three numbers, lowest, average and
    // highest, and the middle one, 57.25, is what reaches the file. The flyby logs no block, so
    // its lines stay in the file with "none" and each run keeps the same number of lines.
    const Case cases[] = {
        {"all figures", kSpreadControl, cli::kExitOk,
         "1 640x480 botmatch-rankin 61.5\n1 640x480 flyby-rankin 100.0\n"
         "1 800x600 botmatch-rankin 61.5\n1 800x600 flyby-rankin 110.0\n"
         "2 640x480 botmatch-rankin 61.5\n2 640x480 flyby-rankin 120.0\n"
         "2 800x600 botmatch-rankin 61.5\n2 800x600 flyby-rankin 100.0\n"},
        {"a flyby without a figure, a botmatch figure with min and max",
         "[StandIn]\r\nRunTimeMs=0\r\nFigure=\"40.5 / 57.25 / 80 fps\"\r\n[StandIn:dm-rankin:flyby]\r\nNoBlock=1\r\n",
         cli::kExitSomeNoFigure,
         "1 640x480 botmatch-rankin 57.25\n1 640x480 flyby-rankin none\n"
         "1 800x600 botmatch-rankin 57.25\n1 800x600 flyby-rankin none\n"
         "2 640x480 botmatch-rankin 57.25\n2 640x480 flyby-rankin none\n"
         "2 800x600 botmatch-rankin 57.25\n2 800x600 flyby-rankin none\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandInGame fresh;
        fresh.SetControl(c.control);
        test::TempDir out;
        RecordingEnvironment e;
        std::vector<std::string> arguments = {"run", "--game", fresh.Root(), "--figures", out / "figures.txt"};
        for (const std::string& a : TwoByTwo({"--repeat", "2"})) arguments.push_back(a);

        EXPECT_EQ(cli::Run(arguments, e), c.exitCode) << e.err;

        EXPECT_EQ(test::ReadBytes(out / "figures.txt"), c.figures);
        // The figures file is named after the record, as the very last line. The figures
        // themselves are not printed a second time.
        const std::string ending = "Record: " + fresh.Root() + "Benchmark\\Results\\result_14_35_07_.json\n"
                                   "Figures: " + (out / "figures.txt") + "\n";
        EXPECT_EQ(e.out.substr(e.out.size() - std::min(e.out.size(), ending.size())), ending);
    }

    // A folder that is not there is found before anything starts.
    EXPECT_EQ(Run({"--figures", "C:\\no\\such\\folder\\figures.txt"}), cli::kExitNotStarted);
    // The message names the folder, with its last backslash, and not the file: the file need not
    // exist beforehand, the folder must.
    EXPECT_EQ(env.err, cli::MissingPathText("--figures", "C:\\no\\such\\folder\\") + "\n");
    EXPECT_TRUE(game.RunRecord().empty());
}

// Each case sets up a game, may damage it with prepare, and then checks three things together: the
// exit code, the exact error text and whether a record exists. A missing figure is no error: the
// code tells of it, the error output stays empty and the record is written.
TEST_F(RunVerb, ExitCodesSayHowTheRunEnded) {
    struct Case {
        const char* name;
        std::string control;
        std::function<void(StandInGame&)> prepare;
        std::vector<std::string> options;
        int exitCode;
        // A function and not a string, because the texts name folders of the game, and that game
        // is not created until the case runs.
        std::function<std::string(const StandInGame&)> err;  // exactly
        bool recordWritten;
    };
    auto none = [](StandInGame&) {};
    auto noErr = [](const StandInGame&) { return std::string(); };
    const Case cases[] = {
        {"a demo without a figure", "[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin:flyby]\r\nNoBlock=1\r\n", none, {},
         cli::kExitSomeNoFigure, noErr, true},
        {"a game run ended at the limit", "[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin:flyby]\r\nHang=1\r\n", none,
         {"--demo-limit", "1", "--resolutions", "640x480"}, cli::kExitSomeNoFigure, noErr, true},
        {"a missing Stuff folder", "", [](StandInGame& g) { test::RemoveTree(g.StuffDir()); }, {},
         cli::kExitNotStarted, [](const StandInGame& g) { return MissingFolderText(g.StuffDir()) + "\n"; }, false},
        {"an unknown width after a pass", "[StandIn]\r\nRunTimeMs=0\r\nRewriteWidth=999\r\n", none, {},
         cli::kExitStopped,
         [](const StandInGame& g) {
             return StoppedText(UnknownWidthCause("999", g.StuffDir() + kMaxDetailIni)) + "\n";
         },
         true},
        {"a results folder that does not exist", "", none, {"--results", "C:\\no\\such\\folder"}, cli::kExitNotStarted,
         [](const StandInGame&) { return cli::MissingPathText("--results", "C:\\no\\such\\folder") + "\n"; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandInGame fresh;
        fresh.SetControl(c.control);
        // After SetControl and before the run, so the damage is in place when the program checks
        // the game's folders.
        c.prepare(fresh);
        RecordingEnvironment e;
        std::vector<std::string> arguments = {"run", "--game", fresh.Root()};
        for (const std::string& a : TwoByTwo(c.options)) arguments.push_back(a);

        EXPECT_EQ(cli::Run(arguments, e), c.exitCode);
        EXPECT_EQ(e.err, c.err(fresh));
        EXPECT_EQ(test::Exists(fresh.Root() + "Benchmark\\Results\\result_14_35_07_.json"), c.recordWritten);
    }

    // No game at all.
    test::TempDir empty;
    // This environment is separate from the fixture's and from those in the loop, so its error
    // text holds this one message alone.
    RecordingEnvironment e;
    EXPECT_EQ(cli::Run({"run", "--game", empty.Path()}, e), cli::kExitNotStarted);
    EXPECT_EQ(e.err, cli::GameNotFoundText(empty.Path()) + "\n");
}

// Covers values out of range, unknown names, a missing value and options that are valid alone but
// not together. They all end with the same exit code, and nothing is printed to the normal output,
// not even the line naming the game.
TEST_F(RunVerb, BadUsageNamesTheOptionAndStartsNothing) {
    struct Case {
        std::vector<std::string> options;
        std::string err;  // the start of what is told
    };
    const Case cases[] = {
        {{"--demos", "botmatch-rankin,flyby-nowhere"},
         "--demos: no demo is called \"flyby-nowhere\"; use all, botmatch, flyby, botmatch-bridge-of-fate, "
         "botmatch-colossus, botmatch-convoy, botmatch-rankin, botmatch-torlan, flyby-bridge-of-fate, flyby-colossus, "
         "flyby-convoy, flyby-rankin, flyby-torlan.\n"},
        {{"--resolutions", "1024x700"},
         "--resolutions: there is no resolution \"1024x700\"; use all, 640x480, 800x600, 1024x768, 1280x1024, "
         "1600x1200.\n"},
        {{"--repeat", "0"}, "--repeat takes a whole number from 1 to 1000, not \"0\"\n"},
        {{"--repeat", "abc"}, "--repeat takes a whole number from 1 to 1000, not \"abc\"\n"},
        {{"--max-repeat", "1"}, "--max-repeat takes a whole number from 2 to 1000, not \"1\"\n"},
        {{"--max-rsd", "-1"}, "--max-rsd takes a percentage from 0 to 100, not \"-1\"\n"},
        {{"--demo-limit", "1.5"}, "--demo-limit takes a whole number of seconds from 0 to 604800, not \"1.5\"\n"},
        {{"--repeat"}, "--repeat needs a value after it (framewright run /? tells more)\n"},
        {{"--repeat", "3", "--max-repeat", "2"}, "--max-repeat: 2 must be more than --repeat (3).\n"},
        {{"--repeat", "3", "--max-rsd", "5"},
         "--max-rsd needs --max-repeat: runs are added to reach a spread only up to --max-repeat, so without it the "
         "target would be ignored.\n"},
        {{"--strict-rsd"}, "--strict-rsd needs --max-repeat and a --max-rsd to hold runs to.\n"},
        {{"--renderer", "glide"}, "--renderer: there is no renderer \"glide\"; use direct3d, opengl or software.\n"},
        {{"--renderer", "software", "--detail", "minimum"},
         "--detail: the software renderer runs at maximum detail only, not \"minimum\".\n"},
        {{"--detail", "ultra"}, "--detail: there is no detail level \"ultra\"; use maximum, minimum, default or "
                                "custom=PATH.\n"},
        {{"--fast"}, "Not an option of run: --fast (framewright run /? tells more)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        RecordingEnvironment e;
        std::vector<std::string> arguments = {"run", "--game", game.Root()};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        EXPECT_EQ(cli::Run(arguments, e), cli::kExitBadInput);
        // Compared over the expected length only, so a case may give just the beginning of a
        // longer message. The full text is shown on failure.
        EXPECT_EQ(e.err.substr(0, c.err.size()), c.err) << e.err;
        EXPECT_EQ(e.out, "");
    }
    // The cases share one game, so a single look after the loop proves that none of them started
    // it.
    EXPECT_TRUE(game.RunRecord().empty());
}

// The settings file beside the program gives the game and the time limit; it is never written.
TEST_F(RunVerb, TakesTheStoredGameAndLimitAndLeavesTheSettingsFileAsItIs) {
    // The flyby hangs for good, so this test can end only if the limit of one second is taken from
    // the settings file; no --demo-limit is given on the command line.
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin:flyby]\r\nHang=1\r\n");
    const std::string settingsPath = settings::SettingsPath(env.services.exeFolder.Path());
    const std::string stored = "[ExePath]\r\nPath=" + game.SystemDir() + "UT2004.exe\r\n[Demo]\r\nB1=1\r\n"
                               "[Run Limits]\r\nDemoSeconds=1\r\n";
    test::WriteBytes(settingsPath, stored);

    EXPECT_EQ(Run({"--demos", "botmatch-rankin,flyby-rankin"}, /*withGame=*/false), cli::kExitSomeNoFigure);

    EXPECT_NE(env.out.find("Game: " + game.Root() + " (as stored in " + settingsPath + ")\n"), std::string::npos)
        << env.out;
    EXPECT_NE(env.out.find("  " + RunsEndedText(1, 1) + "\n"), std::string::npos) << env.out;
    EXPECT_EQ(test::ReadBytes(settingsPath), stored);
    // No resolutions were asked for either. Two starts for two demos show that a single pass was
    // made.
    EXPECT_THAT(game.RunValues("map"), ElementsAre("dm-rankin", "dm-rankin")) << "only the ticked demos, once";
}

// A program and a results folder whose names the code page cannot write, on a drive that keeps
// no short names: the settings file beside the program gives the game, and the report and the
// record are written into the results folder, all by their own names.
TEST_F(RunVerb, AProgramAndAResultsFolderWithoutShortNames) {
    test::NoShortNames none;
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\nFigure=61.5\r\n");
    // Cyrillic letters, and further down a character outside the Basic Multilingual Plane, which
    // takes two UTF-16 units. A path that passes through the code page anywhere on its way would
    // lose them, and the files would not be found under these names.
    const std::string program = env.services.exeFolder / u8"\u041F\u0440\u043E\u0433\u0440\u0430\u043C\u043C\u044B\\";
    const std::string results = program + u8"\u0418\u0442\u043E\u0433\u0438 \U0001F3AE\\";
    for (const std::string& folder : {program, results}) {
        // The wide call is needed here, since the narrow one could not spell the names.
        ASSERT_TRUE(CreateDirectoryW(sys::WidePath(folder).c_str(), nullptr));
    }
    env.services.Get().exeFolder = program;
    const std::string settingsPath = program + "Framewright.ini";
    const std::string stored = "[ExePath]\r\nPath=" + game.SystemDir() + "UT2004.exe\r\n";
    ASSERT_TRUE(sys::WriteFileReplacing(settingsPath, stored).ok());

    // The folder is passed without its last backslash, as a user would type it; the paths expected
    // below have it, so the program has to add it.
    EXPECT_EQ(Run({"--demos", "botmatch-rankin", "--results", results.substr(0, results.size() - 1)}, /*withGame=*/false), cli::kExitOk) << env.out;
    EXPECT_NE(env.out.find("Game: " + game.Root() + " (as stored in " + settingsPath + ")\n"), std::string::npos)
        << env.out;
    EXPECT_NE(env.out.find("  Report: " + results + "result_14_35_07_.htm\n"), std::string::npos) << env.out;
    EXPECT_NE(env.out.find("Record: " + results + "result_14_35_07_.json\n"), std::string::npos) << env.out;
    std::vector<std::string> names;
    ASSERT_TRUE(sys::FilesInFolder(results, names).ok());
    // The order in which a folder is listed is not fixed by the system, so the names are sorted
    // before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"result_14_35_07_.csv", "result_14_35_07_.htm", "result_14_35_07_.json"}));
    std::string json;
    ASSERT_TRUE(sys::ReadWholeFile(results + "result_14_35_07_.json", json).ok());
    EXPECT_EQ(nlohmann::json::parse(json)["runs"][0]["passes"][0]["results"][0]["fps"], 61.5);
    std::string settingsAfter;
    ASSERT_TRUE(sys::ReadWholeFile(settingsPath, settingsAfter).ok());
    EXPECT_EQ(settingsAfter, stored);
}

// Ctrl+C while the game runs: the game goes at once, what the finished passes measured is
// recorded, the generated files are removed.
TEST_F(RunVerb, InterruptDuringAPassEndsTheGameAndRecordsTheFinishedPasses) {
    // Three seconds a game run leave time to press Ctrl+C while one is running, and the end of
    // this test relies on the same length.
    game.SetControl("[StandIn]\r\nRunTimeMs=3000\r\n");
    // Windows calls a console's Ctrl+C handler on a thread of its own, so the interrupt comes from
    // a second thread here too. The wait is bounded at 3000 x 20 ms, about a minute, so the thread
    // ends even if the third game run never starts.
    std::thread user([this] {
        // Pressed once the second pass's first game run has begun.
        for (int i = 0; i < 3000 && game.RunRecord().size() < 3; ++i) Sleep(20);
        env.Interrupt();
    });

    const int code = Run(TwoByTwo());
    // Joined before any check: an ASSERT that returned with the thread still joinable would end
    // the whole test program.
    user.join();

    EXPECT_EQ(code, cli::kExitInterrupted);
    EXPECT_EQ(env.interruptsHandled, 1);
    EXPECT_EQ(env.err, std::string(cli::kInterruptedText) + "\n");
    const nlohmann::json record = Record();
    EXPECT_EQ(record["outcome"], record::kOutcomeInterrupted);
    ASSERT_EQ(record["runs"].size(), 1u);
    EXPECT_EQ(record["runs"][0]["stopped"], cli::kInterruptedText);
    // The unfinished pass is recorded as well, with both of its demos, so a reader can tell a demo
    // that was cut short from one that never began by the reason given.
    ASSERT_EQ(record["runs"][0]["passes"].size(), 2u);
    EXPECT_EQ(record["runs"][0]["passes"][0]["resolution"], "640x480");
    EXPECT_EQ(record["runs"][0]["passes"][0]["results"].size(), 2u);
    // The pass in progress: its game run interrupted, its next demo never reached.
    const nlohmann::json& cut = record["runs"][0]["passes"][1];
    EXPECT_EQ(cut["resolution"], "800x600");
    ASSERT_EQ(cut["results"].size(), 2u);
    EXPECT_EQ(cut["results"][0]["reason"], "the game run was interrupted");
    EXPECT_EQ(cut["results"][1]["reason"], "the benchmark ended before this demo ran");
    EXPECT_FALSE(test::Exists(Results() + "result_14_35_07_.htm")) << "an interrupted run writes no report";
    EXPECT_FALSE(test::Exists(game.SystemDir() + kLaunchScriptName));

    // A game still running would log its block when its 3 seconds are up.
    const std::string log = test::ReadBytes(game.BenchmarkDir() + "lowframerate.log");
    // Longer than the 3 seconds of a game run: if the game had survived the interrupt, its block
    // would be in the log by now and the comparison would fail.
    Sleep(4000);
    EXPECT_EQ(test::ReadBytes(game.BenchmarkDir() + "lowframerate.log"), log);
    // Two game runs of the first pass and the one that was cut; the second pass's flyby was never
    // started.
    EXPECT_EQ(game.RunRecord().size(), 3u);
}

// Ctrl+C in the pause after a pass takes the window's Cancel path: no further pass is started.
TEST_F(RunVerb, InterruptBetweenPassesStartsNoFurtherPass) {
    // With no run time the games end at once, and the interrupt comes from within the pause
    // itself, on the run's own thread, so no timing is involved.
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n");
    // This replaces the fixture's hook, so the clock no longer moves. The record is still called
    // result_14_35_07_, as Record() expects.
    env.services.onPause = [this](unsigned ms) {
        if (ms == kPauseAfterPass) env.Interrupt();
    };

    EXPECT_EQ(Run(TwoByTwo({"--repeat", "2"})), cli::kExitInterrupted);

    EXPECT_EQ(game.RunRecord().size(), 2u) << "the first pass's two demos only";
    const nlohmann::json record = Record();
    EXPECT_EQ(record["outcome"], record::kOutcomeInterrupted);
    ASSERT_EQ(record["runs"].size(), 1u);
    EXPECT_EQ(record["runs"][0]["stopped"], cli::kInterruptedText);
    // No second pass is listed, unlike after an interrupt in the middle of one: here it had not
    // begun, so there is nothing cut short to record.
    EXPECT_EQ(record["runs"][0]["passes"].size(), 1u);
}

// What is printed, each text with when it was printed.
class TimedEnvironment : public RecordingEnvironment {
public:
    // The base class still gets the text, so env.out stays complete. The time is the system's real
    // tick count and not the environment's clock, which does not follow real time.
    void Out(const std::string& text) override {
        RecordingEnvironment::Out(text);
        printed.push_back({GetTickCount64(), text});
    }
    // When the first text holding `part` was printed; 0 when none was.
    unsigned long long When(const std::string& part) const {
        // A text is searched as it was passed to one call of Out, so a part that spans two calls
        // is not found. The first match wins, which makes the result the earliest time.
        for (const auto& [at, text] : printed) {
            if (text.find(part) != std::string::npos) return at;
        }
        return 0;
    }
    std::vector<std::pair<unsigned long long, std::string>> printed;
};

// Game runs of 1.5 seconds: each figure is printed as its run ends, a run or more before the
// pass ends, with the time left after it.
TEST(RunVerbProgress, EachFigureIsPrintedAsItsGameRunEnds) {
    // The environment is created without the fixture's hook. The demos are given with the flyby
    // second, but the botmatch of Torlan is expected before it.
    StandInGame game;
    game.SetControl("[StandIn]\r\nRunTimeMs=1500\r\n[StandIn:dm-rankin:botmatch]\r\nFigure=61.50\r\n"
                    "[StandIn:dm-rankin:flyby]\r\nFigure=100\r\n[StandIn:ons-torlan:botmatch]\r\nFigure=52.30\r\n");
    TimedEnvironment env;
    ASSERT_EQ(cli::Run({"run", "--demos", "botmatch-rankin,flyby-rankin,botmatch-torlan", "--resolutions", "640x480",
                        "--game", game.Root()},
                       env),
              cli::kExitOk)
        << env.err;
    // In the demo list's order: the botmatches first.
    const unsigned long long first = env.When("    Botmatch - Rankin: 61.50\n");
    const unsigned long long second = env.When("    Botmatch - Torlan: 52.30\n");
    const unsigned long long third = env.When("    Flyby - Rankin: 100.00\n");
    const unsigned long long passEnd = env.When("  Report: ");
    ASSERT_TRUE(first > 0 && second > 0 && third > 0 && passEnd > 0) << env.out;
    // Two game runs of 1.5 s lie between the first figure and the report, so 3000 ms are due and
    // 2500 are asked for; for the second figure it is 1500 and 1000. The slack takes up the coarse
    // steps of the tick count. If figures were held back until the pass ended, the differences
    // would be near 0.
    EXPECT_GE(passEnd - first, 2500u) << "the first figure two runs before the pass's end";
    EXPECT_GE(passEnd - second, 1000u) << "the second a run before it: " << env.out;
    EXPECT_LE(first + 1000, second);
    EXPECT_NE(env.out.find("    Botmatch - Rankin: 61.50\n  About "), std::string::npos) << env.out;
    // The figure must not be printed again when the pass ends and its results are gathered.
    EXPECT_EQ(Count(env.out, "Botmatch - Rankin: 61.50"), 1u) << "told once: " << env.out;
}

// On a console the time left is one status line, rewritten in place and taken away before the
// next line: no status text is left among the lines.
TEST(RunVerbProgress, OnAConsoleTheStatusLineIsRewrittenInPlace) {
    class Console : public RecordingEnvironment {
    public:
        // This answer alone switches the program from time-left lines to a status line.
        bool OutIsConsole() override { return true; }
    } env;
    StandInGame game;
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin:botmatch]\r\nFigure=61.50\r\n"
                    "[StandIn:dm-rankin:flyby]\r\nFigure=100\r\n");
    ASSERT_EQ(cli::Run({"run", "--demos", "botmatch-rankin,flyby-rankin", "--resolutions", "640x480", "--game",
                        game.Root()},
                       env),
              cli::kExitOk)
        << env.err;
    // The clock stands still: the time left is the demos' usual lengths (80 s and 70 s, 20 s
    // more a game run, 7 s of pauses), 197 s a pass and 98.5 s a run.
    const std::string status = "  Pass 1 of 1 (640x480), demo 2 of 2, about 2 min left";
    // A carriage return goes back to the start of the line without a new one. The status is wiped
    // by as many spaces as it has characters, then a second return lets the flyby's line start at
    // the left edge. Fewer spaces would leave the end of the status standing behind the shorter
    // line.
    const std::string expected = "  640x480 pass\n    Botmatch - Rankin: 61.50\n\r" + status + "\r" +
                                 std::string(status.size(), ' ') + "\r    Flyby - Rankin: 100.00\n\r  Pass 1 of 1 "
                                 "(640x480), demo 2 of 2, almost done";
    EXPECT_NE(env.out.find(expected), std::string::npos) << env.out;
    EXPECT_EQ(env.out.find("About "), std::string::npos) << "no time-left lines on a console";
}

// Ctrl+C before any figure: no table of nothing, only what happened.
TEST_F(RunVerb, InterruptBeforeAnyFigurePrintsNoEmptySummary) {
    // The game must still be running when the interrupt arrives: if the first run had ended, there
    // would be a figure and a table to print.
    game.SetControl("[StandIn]\r\nRunTimeMs=3000\r\n");
    std::thread user([this] {
        // The record gets its entry when a game run begins, so this waits for the first start and
        // gives up after about a minute.
        for (int i = 0; i < 3000 && game.RunRecord().empty(); ++i) Sleep(20);
        env.Interrupt();
    });
    EXPECT_EQ(Run(TwoByTwo()), cli::kExitInterrupted);
    user.join();
    // The table's heading is searched for, since it would be printed even for a table without
    // rows.
    EXPECT_EQ(env.out.find("Mean fps"), std::string::npos) << env.out;
    EXPECT_EQ(env.err, std::string(cli::kInterruptedText) + "\n");
}

}  // namespace
}  // namespace fw
