#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "engine/ReportSteps.h"
#include "product/MakerInfo.h"
#include "results/LogReader.h"
#include "results/Report.h"
#include "support/StandInGame.h"
#include "support/TestEngine.h"
#include "support/TestSupport.h"
#include "sys/Files.h"
#include "sys/MessageLoop.h"
#include "sys/Paths.h"
#include "sys/Shell.h"

namespace fw {
namespace {

using Lines = std::vector<std::string>;

// Builds a pass with a single demo. `resolution` is an index: 0 comes out as 640×480, 2 as
// 1024×768 and 4 as 1600×1200. The figure is text that the page repeats as given, so "57.31"
// becomes "57.31 FPS".
record::Pass PassOf(size_t resolution, const std::string& rankinFigure) {
    record::Pass pass;
    pass.resolution = resolution;
    record::DemoResult& rankin = pass.results.emplace_back();
    rankin.demo = 3;  // Botmatch - Rankin
    rankin.figure = rankinFigure;
    return pass;
}

// The record of a benchmark started at the fixed clock's moment (2004-06-15 14:35:07) with
// Maximum Details and Direct3D, and where its report goes: the game's results folder.
struct SavedReport {
    // Makes Benchmark\Stuff but leaves out Benchmark\Results, so a test that wants its report
    // there makes that folder itself. Without it the save falls back to the tool's folder.
    SavedReport() {
        test::MakeDirs(game / "Benchmark\\Stuff");
        benchmark.startStamp = "2004-06-15 14:35:07";
        benchmark.choices.qualityLabel = "High Quality";
        benchmark.choices.renderer = "Direct3D";
    }
    // Ends in a backslash, so a file name can be appended as it is.
    std::string ResultsFolder() const { return game / "Benchmark\\Results\\"; }
    // Saves the report as a benchmark's end does, into the place of `resultsFolder`.
    std::string Save(const std::string& resultsFolder = std::string()) {
        // An empty `resultsFolder` stands for the game's own Benchmark\Results. The time text is
        // passed with its colons already turned into underscores, since it goes straight into the
        // file name.
        const ReportPlace place = ReportPlaceFor(resultsFolder, game.Path(), services.exeFolder.Path(), "14_35_07");
        // `false` leaves out the run record, so these tests see the report alone.
        return SaveReportAndRecord(benchmark, place, false, listener, services.Get().pause);
    }
    // Renders the same record again, for comparison with the saved bytes. It must be called with
    // the record unchanged since the save.
    std::string Page() const { return ReportOf(benchmark, "windows-1252").Text(); }
    const std::vector<std::string>& Saved() const { return listener.reportsSaved; }
    const std::vector<std::string>& Messages() const { return listener.messages; }
    const std::vector<unsigned>& Pauses() const { return services.pauses; }

    test::TempDir game;
    test::TestServices services;
    test::RecordingListener listener;
    record::Benchmark benchmark;
};

TEST(Report, OnePassOneDemoGivesTheWholePageByteForByte) {
    ASSERT_EQ(GetACP(), 1252u) << "the report below is written in the Western code page";
    SavedReport f;
    test::MakeDirs(f.ResultsFolder());
    f.benchmark.passes.push_back(PassOf(2, "57.31"));

    f.Save();

    const std::string path = f.ResultsFolder() + "result_14_35_07_.htm";
    // The literal is split after \xD7 because a hex escape takes every hex digit that follows:
    // unsplit, the 768 would be read as part of the escape.
    const std::string expected = std::string() +
                                 "<html>\r\n"
                                 "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n"
                                 "<title>Framewright - " + kMakerWebAddress + "</title>\r\n"
                                 "</head>\r\n"
                                 "<body>\r\n"
                                 "<p><center><font size=\"6\"><b>Framewright </b></font></center>\r\n"
                                 "\r\n"
                                 "   The Benchmark started at 2004-06-15 14:35:07\r\n"
                                 "<hr><br>\r\n"
                                 "<b><font size=\"5\">Resolution: 1024\xD7" "768</font></b><br>\r\n"
                                 "High Quality option, Direct3D renderer<br><br>\r\n"
                                 "BotMatch - Rankin<br>\r\n"
                                 "57.31 FPS<br><br>\r\n"
                                 "<hr><br>\r\n"
                                 "<p></p>\r\n"
                                 "<center>Any bug, etc: " + kMakerContactAddress + "</center>\r\n"
                                 "\r\n"
                                 "<center>" + kMakerNotice + "</center><br>\r\n"
                                 "</body>\r\n"
                                 "</html>\r\n";
    const std::string actual = test::ReadBytes(path);
    EXPECT_EQ(expected, actual) << test::FirstDifference(expected, actual);

    EXPECT_EQ(f.Saved(), std::vector<std::string>{path});
    // A save asks for exactly one pause, of 500, also when the report lands in a fallback folder.
    EXPECT_EQ(f.Pauses(), (std::vector<unsigned>{500}));
    EXPECT_TRUE(f.Messages().empty());
}

TEST(Report, PassesFollowInOrderAndTheClosingLinesComeOnce) {
    SavedReport f;
    f.benchmark.choices.renderer = "Software (CPU bench)";
    f.benchmark.passes = {PassOf(0, "80"), PassOf(4, "20")};
    const Lines lines = ReportOf(f.benchmark, "windows-1252").Lines();

    ASSERT_EQ(lines.size(), 9u + 2 * (2 * 1 + 3) + 6);
    EXPECT_EQ(Lines(lines.begin() + 9, lines.begin() + 19),
              (Lines{"<b><font size=\"5\">Resolution: 640\xD7" "480</font></b><br>",
                     "High Quality option, Software (CPU bench) renderer<br><br>", "BotMatch - Rankin<br>",
                     "80 FPS<br><br>", "<hr><br>",
                     "<b><font size=\"5\">Resolution: 1600\xD7" "1200</font></b><br>",
                     "High Quality option, Software (CPU bench) renderer<br><br>", "BotMatch - Rankin<br>",
                     "20 FPS<br><br>", "<hr><br>"}));
    EXPECT_EQ(lines[19], "<p></p>");
}

TEST(ReportFolder, ChosenFolderRule) {
    test::TempDir game;
    test::TempDir work;
    test::TempDir picked;
    test::WriteBytes(work / "a-file", "x");
    const std::string defaultFolder = game.Path() + "Benchmark\\Results\\";
    // Drops the trailing backslash, to give the folder the way a user may type it.
    const std::string pickedFolder = picked.Path().substr(0, picked.Path().size() - 1);

    struct Case {
        const char* name;
        std::string box;
        std::string expected;
    };
    // Only an existing folder is taken; an empty box, a missing folder and a plain file all give
    // the game's default. A backslash is appended without looking at the end of the text, so a
    // folder given with one comes back with two.
    const std::vector<Case> cases = {
        {"empty box", "", defaultFolder},
        {"a missing folder", work / "missing", defaultFolder},
        {"a file, not a folder", work / "a-file", defaultFolder},
        {"an existing folder", pickedFolder, pickedFolder + "\\"},
        {"an existing folder given with its backslash", picked.Path(), picked.Path() + "\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChosenReportFolder(c.box, game.Path()), c.expected);
    }
}

TEST(ReportFolder, ReportGoesToThePickedFolderAndLeavesTheDefaultAlone) {
    SavedReport f;
    test::TempDir picked;
    const std::string pickedFolder = picked.Path().substr(0, picked.Path().size() - 1);
    // The default folder has to exist here. Otherwise the report's absence from it would prove
    // nothing.
    test::MakeDirs(f.ResultsFolder());

    f.Save(pickedFolder);

    EXPECT_TRUE(test::Exists(pickedFolder + "\\result_14_35_07_.htm"));
    EXPECT_FALSE(test::Exists(f.ResultsFolder() + "result_14_35_07_.htm"));
}

TEST(ReportName, TimeTextKeepsEverythingButColons) {
    struct Case {
        std::string longTime;
        std::string fileName;
    };
    // Colons become underscores, and blanks and dots stay: "2:35:07 PM" gives "2_35_07 PM", which
    // the name wraps as "result_" + text + "_.htm".
    for (const auto& c : {Case{"14:35:07", "result_14_35_07_.htm"}, Case{"2:35:07 PM", "result_2_35_07 PM_.htm"},
                          Case{"14.35.07", "result_14.35.07_.htm"}}) {
        EXPECT_EQ(ReportFileName(ReportTimeText(c.longTime)), c.fileName);
    }
}

TEST(ReportName, TwelveHourStartNamesTheFileWithItsBlankAndShowsColonsInside) {
    test::StandInGame game;
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n");
    test::TestEngine t;
    // The clock's texts must be set before the run, which takes both the stamp inside the page and
    // the file name from them. The stamp is date, blank, time with its colons kept.
    t.services.clock.shortDateText = "6/15/2004";
    t.services.clock.longTimeText = "2:35:07 PM";
    BenchmarkPlan plan = test::PlanFor(game.Root());
    plan.demos[3] = true;
    plan.resolutions[2] = true;
    plan.writeRunRecord = false;

    ASSERT_TRUE(t.Run(plan));

    const std::string page = test::ReadBytes(game.Root() + "Benchmark\\Results\\result_2_35_07 PM_.htm");
    EXPECT_NE(page.find("   The Benchmark started at 6/15/2004 2:35:07 PM\r\n"), std::string::npos);
}

TEST(ReportSave, AnEarlierReportOfTheSameNameIsKept) {
    SavedReport f;
    test::MakeDirs(f.ResultsFolder());
    test::WriteBytes(f.ResultsFolder() + "result_14_35_07_.htm", "first");
    test::MakeDirs(f.ResultsFolder() + "result_14_35_07 (2)_.htm");  // a folder takes a name too

    f.Save();

    // The plain name is taken by a file and (2) by a folder, so the first free number is 3. The
    // number goes before the closing underscore.
    const std::string third = f.ResultsFolder() + "result_14_35_07 (3)_.htm";
    EXPECT_EQ(test::ReadBytes(f.ResultsFolder() + "result_14_35_07_.htm"), "first");
    EXPECT_EQ(test::ReadBytes(third), f.Page());
    EXPECT_EQ(f.Saved(), std::vector<std::string>{third});
    EXPECT_TRUE(f.Messages().empty());
}

TEST(ReportSave, MissingResultsFolderSendsTheReportToTheToolsFolderAndSaysSo) {
    SavedReport f;  // no Benchmark\Results below the game folder

    f.Save();

    const std::string failedPath = f.ResultsFolder() + "result_14_35_07_.htm";
    const std::string savedPath = f.services.exeFolder.Path() + "result_14_35_07_.htm";
    EXPECT_FALSE(test::Exists(failedPath));
    EXPECT_EQ(test::ReadBytes(savedPath), f.Page());
    // One message tells the whole story in order: that the report was not saved, the path that
    // failed with the system's reason, then the path used instead.
    ASSERT_EQ(f.Messages().size(), 1u);
    const std::string& message = f.Messages()[0];
    EXPECT_EQ(message.rfind(kReportNotSavedText, 0), 0u) << message;
    const size_t failure = message.find("Cannot write " + failedPath + ": ");
    ASSERT_NE(failure, std::string::npos) << message;
    // The line must run on past the colon and blank, so an empty reason would fail here.
    EXPECT_GT(message.find('\n', failure), failure + ("Cannot write " + failedPath + ": ").size())
        << "the system's reason follows the path";
    EXPECT_NE(message.find(std::string(kReportSavedInsteadText) + "\n" + savedPath), std::string::npos) << message;
    EXPECT_EQ(f.Saved(), std::vector<std::string>{savedPath});
    EXPECT_EQ(f.Pauses(), (std::vector<unsigned>{500}));
}

TEST(ReportSave, FallsBackFolderByFolderInOrder) {
    EXPECT_EQ(ReportFolders("D:\\Mine\\", "C:\\Game\\Benchmark\\Results\\", "C:\\Tool\\", "C:\\Temp\\"),
              (Lines{"D:\\Mine\\", "C:\\Game\\Benchmark\\Results\\", "C:\\Tool\\", "C:\\Temp\\"}));
    // Folders are compared without regard to case and empty ones are dropped, so these four
    // arguments leave two folders, in their first order.
    EXPECT_EQ(ReportFolders("C:\\Game\\Benchmark\\Results\\", "c:\\game\\benchmark\\results\\", "", "C:\\Temp\\"),
              (Lines{"C:\\Game\\Benchmark\\Results\\", "C:\\Temp\\"}));

    test::TempDir a, b, c;
    Lines tried;
    // Stands in for the file writer: it notes each path it is offered and accepts only those below
    // `c`, so `tried` shows the order of the attempts.
    auto refuseAB = [&](const std::string& path, const std::string&) {
        tried.push_back(path);
        if (path.rfind(c.Path(), 0) == 0) return sys::Status::Ok();
        return sys::Status::Failed("Cannot write " + path + ": Access denied.");
    };
    ReportSaveOutcome outcome = SaveReport("page", {a.Path(), b.Path(), c.Path()}, "9_00_00", refuseAB);
    EXPECT_EQ(tried, (Lines{a / "result_9_00_00_.htm", b / "result_9_00_00_.htm", c / "result_9_00_00_.htm"}));
    EXPECT_EQ(outcome.writtenPath, c / "result_9_00_00_.htm");
    EXPECT_EQ(outcome.failures.size(), 2u);

    auto refuseAll = [](const std::string& path, const std::string&) {
        return sys::Status::Failed("Cannot write " + path + ": Access denied.");
    };
    // With every folder refused, `writtenPath` stays empty, and the message lists each failure on
    // its own line between the opening text and the one saying the report is lost.
    outcome = SaveReport("page", {a.Path(), b.Path()}, "9_00_00", refuseAll);
    EXPECT_TRUE(outcome.writtenPath.empty());
    EXPECT_EQ(ReportSaveMessage(outcome), std::string(kReportNotSavedText) + "\n\nCannot write " + a.Path() +
                                              "result_9_00_00_.htm: Access denied.\nCannot write " + b.Path() +
                                              "result_9_00_00_.htm: Access denied.\n\n" + kReportLostText);
}

// The page is 8-bit: a line naming a folder the code page cannot spell gives it by its short
// names (here the folder exists, and Wine keeps one for it); letters with no spelling at all by
// their character references. The page's own bytes in the code page stay as they are.
TEST(ReportSave, PathsInLinesAreSpelledForTheCodePage) {
    if (GetACP() != 1252) GTEST_SKIP() << "the page's bytes are written for code page 1252, not " << GetACP();
    test::TempDir results;
    // The folder's name is UTF-8 with letters outside code page 1252, so it is created through its
    // wide form below.
    const std::string folder = results.Path() + u8"\u0418\u0433\u0440\u044B\\";
    ASSERT_TRUE(CreateDirectoryW(sys::WidePath(folder).c_str(), nullptr));
    const std::optional<std::string> shortForm = sys::AnsiPath(folder);
    ASSERT_TRUE(shortForm.has_value());
    std::string page;
    auto keep = [&](const std::string&, const std::string& bytes) {
        page = bytes;
        return sys::Status::Ok();
    };
    // The text mixes two encodings on purpose: \xD7 is a lone code page byte, while the folder and
    // the demo's name are UTF-8. The save has to tell them apart piece by piece.
    const std::string lines = "<b>Resolution: 640\xD7" "480</b><br>\r\n"
                              "Stopped: Cannot write " + folder + "x.ini: Access denied.<br>\r\n"
                              u8"Custom demo: \u0414\u0435\u043C\u043E<br>\r\n";
    SaveReport(lines, {results.Path()}, "9_00_00", keep);
    // The references are decimal code points: U+0414 is 1044 and U+0435 is 1077. The byte \xD7
    // passes through untouched.
    EXPECT_EQ(page, "<b>Resolution: 640\xD7" "480</b><br>\r\n"
                    "Stopped: Cannot write " + *shortForm + "x.ini: Access denied.<br>\r\n"
                    "Custom demo: &#1044;&#1077;&#1084;&#1086;<br>\r\n");
}

}  // namespace
}  // namespace fw
