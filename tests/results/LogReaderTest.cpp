/*
 * Checks how the text of a game log becomes one result for each ticked demo, and how a pass's log
 * is divided among the game runs that wrote it. Block reading is tested on lines in memory and on
 * real files in a throw-away folder, with the outcome compared as report lines. Further tests take
 * the division apart: byte spans for each run, the point where the next run's text begins, and the
 * mapping from places in the script to demos. Each test builds its own log, folder and ticks, so
 * they share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GameFolder.h"
#include "results/LogReader.h"
#include "results/Report.h"

namespace fw {
namespace {

using Lines = std::vector<std::string>;

// The report's lines of a pass's results: each caption and result line, then the rule.
Lines ReportLines(const std::vector<record::DemoResult>& results) {
    // Results are compared after going through the report, so captions, the FPS suffix and HTML
    // escaping are checked along with the figures. The closing rule is written even for an empty
    // result list.
    sys::TextLines report;
    AppendReportResults(report, results);
    return report.Lines();
}

TEST(ReadPassResults, ReadsEachTickedDemoFromItsOwnBlockAndDeletesTheLog) {
    test::GameFolder f;
    // Demos 0 and 5 play the same map, so only the order of the blocks tells them apart: the first
    // ctf-bridgeoffate block goes to 0 and the second to 5. Demo 3, which shares dm-rankin with 8,
    // is not ticked, so the single Rankin block goes to 8.
    f.TickDemos({0, 5, 8});
    test::WriteBytes(f.FrameRateLog(),
                     "ctf-bridgeoffate\r\nany text\r\n41.87\r\n"
                     "ctf-bridgeoffate\r\nany text\r\n77.02\r\n"
                     "dm-rankin\r\nany text\r\n93.5\r\n");
    const PassReading reading = f.ReadPass();

    EXPECT_EQ(ReportLines(reading.results), (Lines{
                                                    "BotMatch - Bridge Of Faith CTF<br>",
                                                    "41.87 FPS<br><br>",
                                                    "Flyby - Bridge Of Faith<br>",
                                                    "77.02 FPS<br><br>",
                                                    "Flyby - Rankin<br>",
                                                    "93.5 FPS<br><br>",
                                                    "<hr><br>",
                                                }));
    // Reading a pass uses up its log, so a second ReadPass on the same folder would find no file.
    // Anything else needed from the log must be taken before or during the read.
    EXPECT_FALSE(test::Exists(f.FrameRateLog()));
}

TEST(ReadPassResults, MissingLogStillGivesEveryTickedCaptionAndEndsThePass) {
    test::GameFolder f;
    f.TickDemos({3});

    // The folder holds no log at this point, because GameFolder creates only the directory. A
    // ticked demo must still yield a result, or the report would lose its caption.
    const PassReading reading = f.ReadPass();

    EXPECT_EQ(ReportLines(reading.results),
              (Lines{"BotMatch - Rankin<br>", "No result logged by the game<br><br>", "<hr><br>"}));
}

struct PassCase {
    const char* name;
    // Lines as they stand after splitting, without line ends. What is logged, ticked and ended
    // vary independently, so a ticked demo may have no block and a block may have no ticked demo.
    Lines log;
    std::vector<int> ticked;
    Lines expected;  // without the closing "<hr><br>"
    std::vector<int> ended = {};  // demos whose game run was ended at the time limit
};

TEST(ReadDemoResults, EdgeCases) {
    const std::string none = kNoResultLine;
    // A block is a line equal to the map name, ignoring case, plus two more lines, the second
    // being the figure. Ticked demos take the blocks of their map in list order: with 3 and 8
    // ticked, 50 goes to 3 and 60 to 8, but with 8 alone ticked it gets 50. The figure is copied
    // with its spaces and its own unit, hence "  61.5 fps FPS".
    const std::vector<PassCase> cases = {
        {"both runs of one map: botmatch first, flyby second",
         {"dm-rankin", "x", "50", "dm-rankin", "x", "60"},
         {3, 8},
         {"BotMatch - Rankin<br>", "50 FPS<br><br>", "Flyby - Rankin<br>", "60 FPS<br><br>"}},
        {"only the flyby ticked takes the first block",
         {"dm-rankin", "x", "50", "dm-rankin", "x", "60"},
         {8},
         {"Flyby - Rankin<br>", "50 FPS<br><br>"}},
        {"map line in capitals is found", {"DM-RANKIN", "x", "50"}, {3}, {"BotMatch - Rankin<br>", "50 FPS<br><br>"}},
        {"a trailing blank or more text on the map line is not a map line",
         {"dm-rankin ", "x", "11", "map dm-rankin", "x", "12", "dm-rankin", "x", "13"},
         {3},
         {"BotMatch - Rankin<br>", "13 FPS<br><br>"}},
        {"figure line copied whole", {"br-colossus", "x", "  61.5 fps"}, {1}, {"BotMatch - Colossus<br>", "  61.5 fps FPS<br><br>"}},
        {"lines outside blocks have no effect",
         {"header", "", "as-convoy", "x", "30.1", "between", "ons-torlan", "x", "40.2", "trailer", "dm-rankin?"},
         {2, 4},
         {"BotMatch - Convoy<br>", "30.1 FPS<br><br>", "BotMatch - Torlan<br>", "40.2 FPS<br><br>"}},
        {"no built-in demo ticked", {"dm-rankin", "x", "50"}, {}, {}},
        {"figure text is made safe for the page",
         {"dm-rankin", "x", "<b>9 & \"9\"</b>"},
         {3},
         {"BotMatch - Rankin<br>", "&lt;b&gt;9 &amp; &quot;9&quot;&lt;/b&gt; FPS<br><br>"}},
        {"map not logged: caption with a plain note, the others still read",
         {"dm-rankin", "x", "50"},
         {2, 3},
         {"BotMatch - Convoy<br>", none, "BotMatch - Rankin<br>", "50 FPS<br><br>"}},
        {"second run of a map missing", {"dm-rankin", "x", "50"}, {3, 8},
         {"BotMatch - Rankin<br>", "50 FPS<br><br>", "Flyby - Rankin<br>", none}},
        {"map line with fewer than two lines after it",
         {"as-convoy", "x", "30", "dm-rankin", "x"},
         {2, 3},
         {"BotMatch - Convoy<br>", "30 FPS<br><br>", "BotMatch - Rankin<br>", none}},
        {"an ended botmatch takes no block: the flyby of its map keeps its own",
         {"dm-rankin", "x", "60"},
         {3, 8},
         {"BotMatch - Rankin<br>", "No result: the game did not finish within 900 seconds and was ended<br><br>",
          "Flyby - Rankin<br>", "60 FPS<br><br>"},
         {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sys::TextLines log;
        for (const auto& l : c.log) log.Add(l);
        // The braces clear every entry, so demos the case does not list count as not ticked. The
        // same holds for the reasons in missing below.
        DemoTicks ticks{};
        for (int i : c.ticked) ticks[static_cast<size_t>(i)] = true;
        KnownMissing missing{};
        // A known reason does two things: its text, here with the 900 seconds, replaces the plain
        // note, and the demo claims no block. Without the second, the only dm-rankin block of the
        // last case would go to botmatch 3 and leave flyby 8 with nothing.
        for (int i : c.ended) missing[static_cast<size_t>(i)] = RunEndedAfter(900);
        const std::vector<record::DemoResult> results = ReadDemoResults(log, ticks, missing);

        Lines expected = c.expected;
        expected.push_back("<hr><br>");
        EXPECT_EQ(ReportLines(results), expected);
        // The caller's log must keep all its lines: blocks already given out may not be removed
        // from it to mark them as used.
        EXPECT_EQ(log.Count(), c.log.size());
    }
}

TEST(SplitByRun, EachDemoGetsWhatItsOwnRunAdded) {
    // A pass that began with 10 bytes of an older pass in the log; Rankin's botmatch (4 bytes of
    // noise, no block), then Rankin's flyby (its block), then the custom demo.
    const std::string passLog = "noisdm-rankin\r\nx\r\n60\r\nassault\r\n";
    // Spans count from the start of the log file, while passLog begins at byte 10 of it. The noise
    // covers 10 to 14, the Rankin block adds 11 + 3 + 4 bytes and ends at 32, and the custom
    // demo's 9 bytes end at 41.
    DemoTicks ticked{};
    ticked[3] = ticked[8] = true;
    const std::optional<OwnLines> own = SplitByRun(passLog, 10, {{10, 14}, {14, 32}, {32, 41}}, ticked, true);
    // An assertion rather than an expectation, since the lines below dereference the optional.
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ((*own)[3]->Lines(), (std::vector<std::string>{"nois"}));
    EXPECT_EQ((*own)[8]->Lines(), (std::vector<std::string>{"dm-rankin", "x", "60"}));

    sys::TextLines whole;
    whole.SetText(passLog);
    OwnLines lines = *own;
    // The whole log holds one dm-rankin block, which list order alone would give to botmatch 3.
    // With the lines of each run passed as well, 3 is looked up only in "nois" and the block stays
    // with 8.
    EXPECT_EQ(ReportLines(ReadDemoResults(whole, ticked, KnownMissing{}, &lines)), (std::vector<std::string>{"BotMatch - Rankin<br>", kNoResultLine, "Flyby - Rankin<br>",
                                                        "60 FPS<br><br>", "<hr><br>"}))
        << "the botmatch that logged nothing does not take the flyby's block";

    struct Case {
        const char* name;
        std::vector<RunSpan> spans;
        bool customRan;
    };
    // Two ticked demos and the custom one make three runs, or two when customRan is false, and the
    // number of spans must match. Spans must also lie within 10 to 41 and not overlap, though one
    // may start exactly where the previous ends. When any of this fails there is no split at all,
    // rather than a partial one.
    const Case unusable[] = {
        {"a run not seen", {{10, 14}, {14, 32}}, true},
        {"a run more than the script holds", {{10, 14}, {14, 32}, {32, 41}}, false},
        {"a run before the pass's part of the log", {{5, 14}, {14, 32}, {32, 41}}, true},
        {"runs overlapping", {{10, 20}, {14, 32}, {32, 41}}, true},
        {"a run beyond the log read", {{10, 14}, {14, 32}, {32, 60}}, true},
    };
    for (const Case& c : unusable) EXPECT_FALSE(SplitByRun(passLog, 10, c.spans, ticked, c.customRan)) << c.name;
}

TEST(NextRunsStart, IsTheLastWholeLineNamingTheNextRunsMap) {
    struct Case {
        const char* part;
        std::optional<size_t> start;
    };
    // The start is a byte offset into the part, line ends included: 11 + 3 + 6 + 2 = 22 in the
    // first case, and 10 + 2 + 5 = 17 with LF alone. Map names match whatever their case. A part
    // that stops in the middle of a line gives no start, even where the map line before it is
    // whole.
    const Case cases[] = {
        {"dm-rankin\r\nx\r\n61.5\r\n\r\nDM-Rankin\r\n1 / 2 / 3 fps\r\n", 22},  // this run's block, then the next's
        {"DM-Rankin\r\n", 0},                                        // only the next run's first line
        {"dm-rankin\nx\n61.5\ndm-rankin\n", 17},                     // lines ended by LF alone
        {"ctf-bridgeoffate\r\nx\r\n40\r\n", std::nullopt},           // the next run's block not begun
        {"x\r\n40\r\nDM-Ran", std::nullopt},                           // its first line not whole yet
        {"x\r\nDM-Rankin", std::nullopt},
        {"dm-rankin\r\nx\r\n61.5\r\n\r\nDM-Rankin\r\n1 / 2", std::nullopt},      // the next one's line not whole
        {"dm-rankin\r\nx\r\n61.5\r\n\r\nfiller\r\n", std::nullopt},            // this run's own block
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NextRunsStart(c.part, "DM-Rankin"), c.start) << c.part;
}

// A run whose end was noted after the next run had begun to write: its part ends with the next
// run's start, and those bytes are the next run's, also where both runs play one map.
TEST(ReadPassResults, ARunsPartThatEndsWithTheNextRunsStartGivesThoseBytesToIt) {
    // The figure reported is the second line after the map name, 61.50 or 64.00, not the middle
    // number of the line above it. The different values show which run's block each demo received.
    const std::string botmatch = "dm-rankin\r\n10 / 61.5 / 90 fps\r\n61.50\r\n\r\n";
    const std::string flyby = "dm-rankin\r\n20 / 64 / 99 fps\r\n64.00\r\n\r\n";
    struct Case {
        const char* name;
        std::string log;
        std::uint64_t firstEnd;  // the size noted at the botmatch's end
        Lines expected;
    };
    // The botmatch's block is 40 bytes and the flyby's 38. An end at 11 covers just the flyby's
    // map line with its CR LF, while an end at 44 leaves only "dm-r" of it, too little to
    // recognise.
    const Case cases[] = {
        {"the botmatch logged nothing, the flyby its whole block", flyby, flyby.size(),
         {"BotMatch - Rankin<br>", kNoResultLine, "Flyby - Rankin<br>", "64.00 FPS<br><br>"}},
        {"the botmatch logged nothing, the flyby its first line", flyby, 11,
         {"BotMatch - Rankin<br>", kNoResultLine, "Flyby - Rankin<br>", "64.00 FPS<br><br>"}},
        {"both logged", botmatch + flyby, botmatch.size() + flyby.size(),
         {"BotMatch - Rankin<br>", "61.50 FPS<br><br>", "Flyby - Rankin<br>", "64.00 FPS<br><br>"}},
        // No whole line of the next run's: the two parts are read as one, in order.
        {"both logged, the flyby a part of its first line", botmatch + flyby, botmatch.size() + 4,
         {"BotMatch - Rankin<br>", "61.50 FPS<br><br>", "Flyby - Rankin<br>", "64.00 FPS<br><br>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::GameFolder f;
        f.TickDemos({3, 8});
        test::WriteBytes(f.FrameRateLog(), c.log);
        // Filled by hand because GameFolder::ReadPass sets only the folder and the ticks, which
        // leaves the runs unknown and has the log read as a whole.
        PassLog pass;
        pass.gameDir = f.game.Path();
        pass.ticked = f.ticked;
        pass.script.SetText("ut2004.exe dm-rankin?numbots=8 -benchmark\r\nut2004.exe dm-rankin?attractcam=true -benchmark\r\n");
        pass.runsKnown = true;
        pass.runs.resize(2);
        pass.runs[0].commandLine = "..\\System\\ut2004.exe dm-rankin?numbots=8 -benchmark";
        pass.runs[0].fileSizeAtEnd = c.firstEnd;
        pass.runs[0].nextBeganInPart = true;
        pass.runs[1].commandLine = "..\\System\\ut2004.exe dm-rankin?attractcam=true -benchmark";
        // As noted, the second run starts at 0, before the first one's end. SplitByRun refuses
        // such overlapping spans, so these sizes cannot be used unchanged; nextBeganInPart marks
        // the first run's part as one that may hold the next run's text.
        pass.runs[1].fileSizeAtStart = 0;  // heard of before the botmatch's end: the start it was given
        pass.runs[1].fileSizeAtEnd = c.log.size();
        Lines expected = c.expected;
        expected.push_back("<hr><br>");
        EXPECT_EQ(ReportLines(ReadPassLog(pass).results), expected);
    }
}

TEST(DemosOfRuns, PlacesInTheScriptAreTheTickedDemosInListOrderThenTheCustomDemo) {
    DemoTicks ticked{};
    // With 1, 3 and 8 ticked, place 0 in the script is demo 1, place 1 is demo 3 and place 2 is
    // demo 8. Place 3 comes after the last ticked demo and so belongs to the custom demo, which
    // sets no tick.
    for (size_t i : {1, 3, 8}) ticked[i] = true;
    EXPECT_EQ(DemosOfRuns({0, 2}, ticked), (DemoTicks{false, true, false, false, false, false, false, false, true, false}));
    EXPECT_EQ(DemosOfRuns({1}, ticked), (DemoTicks{false, false, false, true, false, false, false, false, false, false}));
    EXPECT_EQ(DemosOfRuns({3}, ticked), DemoTicks{}) << "the custom demo's run has no line of its own";
}

TEST(ClearGameLogs, DeletesWhicheverLogsArePresent) {
    struct Case {
        bool benchmarkLog;
        bool frameRateLog;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "benchmark.log " << c.benchmarkLog << ", lowframerate.log " << c.frameRateLog);
        // A new folder for each case, so files left by one combination cannot affect the next. The
        // case with neither log present shows that clearing accepts missing files.
        test::GameFolder f;
        const std::string benchmarkLog = f.game / "Benchmark\\benchmark.log";
        const std::string keep = f.game / "Benchmark\\other.log";
        if (c.benchmarkLog) test::WriteBytes(benchmarkLog, "b");
        if (c.frameRateLog) test::WriteBytes(f.FrameRateLog(), "f");
        test::WriteBytes(keep, "k");

        ClearGameLogs(f.game.Path());

        EXPECT_FALSE(test::Exists(benchmarkLog));
        EXPECT_FALSE(test::Exists(f.FrameRateLog()));
        // Clearing goes by file name: another .log file in the same Benchmark folder must survive.
        EXPECT_TRUE(test::Exists(keep));
    }
}

}  // namespace
}  // namespace fw
