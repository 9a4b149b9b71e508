#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFolderForm.h"
#include "app/MakerInfo.h"
#include "results/LogReader.h"
#include "results/Report.h"
#include "sys/Files.h"
#include "sys/Shell.h"

namespace fw {
namespace {

using Lines = std::vector<std::string>;

const char* const kMarker = "Default...\\\\UT2004Demo\\Benchmark\\Results";

// A form set up as a benchmark start leaves it: start texts fixed, Maximum Details, Direct3D,
// Botmatch - Rankin ticked.
struct StartedForm : test::GameFolderForm {
    explicit StartedForm(const std::string& stamp = "2004-06-15 14:35:07", const std::string& timeText = "14_35_07") {
        form.state.StartStamp = stamp;
        form.state.StartTimeText = timeText;
        form.state.QualityLabel = "High Quality";
        form.render.SetItemIndex(0);
        form.resultspathedit.SetText(kMarker);
        TickDemos({3});
    }
    std::string ResultsFolder() const { return game / "Benchmark\\Results\\"; }

    void RunOnePass(int resolutionIndex, const std::string& figure) {
        form.AddPassHeading(resolutionIndex);
        test::WriteBytes(FrameRateLog(), "dm-rankin\r\nx\r\n" + figure + "\r\n");
        form.ReadPassResults();
    }
};

TEST(Report, OnePassOneDemoGivesTheWholePageByteForByte) {
    StartedForm f;
    test::MakeDirs(f.ResultsFolder());

    f.form.StartReport();
    f.RunOnePass(2, "57.31");
    f.form.FinishReport();

    const std::string path = f.ResultsFolder() + "result_14_35_07_.htm";
    const std::string expected = std::string() +
                                 "<html>\r\n"
                                 "<head>\r\n"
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

    ASSERT_EQ(f.services.shell.calls.size(), 1u);
    EXPECT_EQ(f.services.shell.calls[0].target, path);
    EXPECT_EQ(f.services.shell.calls[0].showCommand, sys::kShow);
    EXPECT_EQ(f.services.pauses, (std::vector<unsigned>{500}));
    EXPECT_TRUE(f.services.messageBox.texts.empty());
}

TEST(Report, PassesFollowInOrderAndTheClosingLinesComeOnce) {
    StartedForm f;
    f.form.render.SetItemIndex(2);
    f.form.StartReport();
    f.RunOnePass(0, "80");
    f.RunOnePass(4, "20");
    AppendReportClosing(f.form.state.ReportLines);

    const Lines& lines = f.form.state.ReportLines.Lines();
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

TEST(Report, StartReportDropsWhatAnEarlierBenchmarkLeft) {
    StartedForm f;
    f.form.state.ReportLines.Add("left from an interrupted run");
    f.form.StartReport();
    ASSERT_EQ(f.form.state.ReportLines.Count(), 9u);
    EXPECT_EQ(f.form.state.ReportLines[0], "<html>");
}

TEST(ReportFolder, ChosenFolderRule) {
    test::TempDir game;
    test::TempDir work;
    test::TempDir picked;
    test::WriteBytes(work / "a-file", "x");
    const std::string defaultFolder = game.Path() + "Benchmark\\Results\\";
    const std::string pickedFolder = picked.Path().substr(0, picked.Path().size() - 1);
    const std::string otherCaseMarker = "DEFAULT...\\\\ut2004demo\\Benchmark\\Results";

    struct Case {
        const char* name;
        std::string box;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"empty box", "", defaultFolder},
        {"the marker", kMarker, defaultFolder},
        {"the marker in other letters, no such folder", otherCaseMarker, defaultFolder},
        {"a missing folder", work / "missing", defaultFolder},
        {"a file, not a folder", work / "a-file", defaultFolder},
        {"an existing folder", pickedFolder, pickedFolder + "\\"},
        {"an existing folder given with its backslash", picked.Path(), picked.Path() + "\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChosenReportFolder(c.box, game.Path()), c.expected);
    }

    // Only the exact marker stands for the default; the same text in other letters is a folder
    // like any other. (How the system resolves "Default..." differs, so existence is answered here.)
    auto everyFolderExists = [](const std::string&) { return true; };
    EXPECT_EQ(ChosenReportFolder(kMarker, game.Path(), everyFolderExists), defaultFolder);
    EXPECT_EQ(ChosenReportFolder(otherCaseMarker, game.Path(), everyFolderExists), otherCaseMarker + "\\");
}

TEST(ReportFolder, ReportGoesToThePickedFolderAndLeavesTheDefaultAlone) {
    StartedForm f;
    test::TempDir picked;
    const std::string pickedFolder = picked.Path().substr(0, picked.Path().size() - 1);
    test::MakeDirs(f.ResultsFolder());
    f.form.resultspathedit.SetText(pickedFolder);

    f.form.StartReport();
    f.form.FinishReport();

    EXPECT_TRUE(test::Exists(pickedFolder + "\\result_14_35_07_.htm"));
    EXPECT_FALSE(test::Exists(f.ResultsFolder() + "result_14_35_07_.htm"));
}

TEST(ReportName, TimeTextKeepsEverythingButColons) {
    struct Case {
        std::string longTime;
        std::string fileName;
    };
    for (const auto& c : {Case{"14:35:07", "result_14_35_07_.htm"}, Case{"2:35:07 PM", "result_2_35_07 PM_.htm"},
                          Case{"14.35.07", "result_14.35.07_.htm"}}) {
        EXPECT_EQ(ReportFileName(ReportTimeText(c.longTime)), c.fileName);
    }
}

TEST(ReportName, TwelveHourStartNamesTheFileWithItsBlankAndShowsColonsInside) {
    StartedForm f("6/15/2004 2:35:07 PM", ReportTimeText("2:35:07 PM"));
    test::MakeDirs(f.ResultsFolder());

    f.form.StartReport();
    f.form.FinishReport();

    const std::string page = test::ReadBytes(f.ResultsFolder() + "result_2_35_07 PM_.htm");
    EXPECT_NE(page.find("   The Benchmark started at 6/15/2004 2:35:07 PM\r\n"), std::string::npos);
}

TEST(ReportSave, AnEarlierReportOfTheSameNameIsKept) {
    StartedForm f;
    test::MakeDirs(f.ResultsFolder());
    test::WriteBytes(f.ResultsFolder() + "result_14_35_07_.htm", "first");
    test::MakeDirs(f.ResultsFolder() + "result_14_35_07 (2)_.htm");  // a folder takes a name too

    f.form.StartReport();
    f.form.FinishReport();

    const std::string third = f.ResultsFolder() + "result_14_35_07 (3)_.htm";
    EXPECT_EQ(test::ReadBytes(f.ResultsFolder() + "result_14_35_07_.htm"), "first");
    EXPECT_EQ(test::ReadBytes(third), f.form.state.ReportLines.Text());
    ASSERT_EQ(f.services.shell.calls.size(), 1u);
    EXPECT_EQ(f.services.shell.calls[0].target, third);
    EXPECT_TRUE(f.services.messageBox.texts.empty());
}

TEST(ReportSave, MissingResultsFolderSendsTheReportToTheToolsFolderAndSaysSo) {
    StartedForm f;  // no Benchmark\Results below the game folder

    f.form.StartReport();
    f.form.FinishReport();

    const std::string failedPath = f.ResultsFolder() + "result_14_35_07_.htm";
    const std::string savedPath = f.services.exeFolder.Path() + "result_14_35_07_.htm";
    EXPECT_FALSE(test::Exists(failedPath));
    EXPECT_EQ(test::ReadBytes(savedPath), f.form.state.ReportLines.Text());
    ASSERT_EQ(f.services.messageBox.texts.size(), 1u);
    const std::string& message = f.services.messageBox.texts[0];
    EXPECT_EQ(message.rfind(kReportNotSavedText, 0), 0u) << message;
    const size_t failure = message.find("Cannot write " + failedPath + ": ");
    ASSERT_NE(failure, std::string::npos) << message;
    EXPECT_GT(message.find('\n', failure), failure + ("Cannot write " + failedPath + ": ").size())
        << "the system's reason follows the path";
    EXPECT_NE(message.find(std::string(kReportSavedInsteadText) + "\n" + savedPath), std::string::npos) << message;
    ASSERT_EQ(f.services.shell.calls.size(), 1u);
    EXPECT_EQ(f.services.shell.calls[0].target, savedPath);
    EXPECT_EQ(f.services.pauses, (std::vector<unsigned>{500}));
}

TEST(ReportSave, FallsBackFolderByFolderInOrder) {
    EXPECT_EQ(ReportFolders("D:\\Mine\\", "C:\\Game\\Benchmark\\Results\\", "C:\\Tool\\", "C:\\Temp\\"),
              (Lines{"D:\\Mine\\", "C:\\Game\\Benchmark\\Results\\", "C:\\Tool\\", "C:\\Temp\\"}));
    EXPECT_EQ(ReportFolders("C:\\Game\\Benchmark\\Results\\", "c:\\game\\benchmark\\results\\", "", "C:\\Temp\\"),
              (Lines{"C:\\Game\\Benchmark\\Results\\", "C:\\Temp\\"}));

    test::TempDir a, b, c;
    Lines tried;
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
    outcome = SaveReport("page", {a.Path(), b.Path()}, "9_00_00", refuseAll);
    EXPECT_TRUE(outcome.writtenPath.empty());
    EXPECT_EQ(ReportSaveMessage(outcome), std::string(kReportNotSavedText) + "\n\nCannot write " + a.Path() +
                                              "result_9_00_00_.htm: Access denied.\nCannot write " + b.Path() +
                                              "result_9_00_00_.htm: Access denied.\n\n" + kReportLostText);
}

}  // namespace
}  // namespace fw
