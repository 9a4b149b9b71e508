// The benchmark from the "Benchmark !" command to the report, with the real launcher running
// the real launch script through cmd.exe and the stand-in game. No window: the status line is
// followed through the form's state.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/Unit1.h"
#include "engine/BenchmarkStart.h"
#include "engine/EngineTexts.h"
#include "engine/Pauses.h"
#include "gameconfig/ConfigurationSets.h"
#include "results/LogReader.h"
#include "results/Report.h"
#include "settings/SettingsFile.h"
#include "support/StandInGame.h"
#include "support/TestSupport.h"
#include "sys/Handle.h"
#include "sys/MessageLoop.h"
#include "sys/Status.h"

namespace fw {
namespace {

// The literal is split after \xD7 because a hex escape takes in every hex digit that follows;
// joined, the 480 would become part of the character's number.
const std::string kPass640 = "Direct3D benchmarking in progress...    Resolution: 640\xD7" "480";
const std::string kPass800 = "Direct3D benchmarking in progress...    Resolution: 800\xD7" "600";
const std::string kPass1024 = "Direct3D benchmarking in progress...    Resolution: 1024\xD7" "768";
const std::string kPass1600 = "Direct3D benchmarking in progress...    Resolution: 1600\xD7" "1200";

class Benchmark : public ::testing::Test {
protected:
    // Runs after each test but prints only after a failure, when the order of statuses and game
    // runs tells how far the chain got.
    void TearDown() override {
        if (HasFailure()) {
            std::string trace;
            for (const std::string& s : statuses) trace += "\n  status: " + s;
            for (const std::string& r : game.RunRecord()) trace += "\n  run: " + r;
            ADD_FAILURE() << "what happened:" << trace;
        }
    }

    Benchmark() : form(services.Get()) {
        test::AimFormAt(form, game);
        form.resultspathedit.SetText(settings::kResultsPathMarker);
        // This is how the form learns that a launch has ended; cp1Terminate receives the exit code
        // and the chain goes on from there.
        services.Get().launcher->SetOnTerminate([this](unsigned long code) { form.cp1Terminate(code); });
        // Stores the caption at each change, so short-lived pass texts are kept although only the
        // last one stays in the label.
        form.Label4.viewChanged = [this] { statuses.push_back(form.Label4.Caption()); };
        game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n");
    }

    // Clicks "Benchmark !" and handles events until the covering panel is gone.
    void RunBenchmark(unsigned timeoutMs = 60000) {
        // A test may run more than one benchmark; statuses then holds those of the latest only.
        statuses.clear();
        form.Button2Click();
        // Button2Click returns while the launcher is still running, so messages have to be pumped
        // for the rest to happen. A failed ASSERT here leaves only this helper, and the calling
        // test goes on with its own checks.
        ASSERT_TRUE(sys::PumpMessagesUntil([this] { return !form.HidePanel.Visible(); }, timeoutMs))
            << "the benchmark did not end; status: " << form.Label4.Caption();
    }

    // Finds the report through the path last handed to the shell. When nothing was opened the
    // result is empty, so tests check the number of lines before they index into them.
    std::vector<std::string> ReportFileLines() const {
        if (services.shell.calls.empty()) return {};
        return test::SplitCrLf(test::ReadBytes(services.shell.calls.back().target));
    }

    std::vector<std::string> RunResolutions() const { return game.RunValues("res"); }

    test::StandInGame game;
    test::TestServices services;
    TForm1 form;
    std::vector<std::string> statuses;
};

TEST_F(Benchmark, OneDemoOneResolutionEndsWithTheReportOpened) {
    form.demolist.SetChecked(3, true);  // Botmatch - Rankin
    form.res.SetChecked(2, true);       // 1024 x 768
    RunBenchmark();

    // One text for the pass and one for its end; the comparison also rules out a status in
    // between.
    EXPECT_EQ(statuses, (std::vector<std::string>{kPass1024, kStatusSuccess}));
    EXPECT_FALSE(form.HidePanel.Visible());
    ASSERT_EQ(services.shell.calls.size(), 1u);
    const std::string path = services.shell.calls[0].target;
    // The file name carries the time of the start, which the test services fix at 14:35:07.
    EXPECT_EQ(path, game.Root() + "Benchmark\\Results\\result_14_35_07_.htm");
    EXPECT_EQ(services.shell.calls[0].showCommand, sys::kShow);

    const std::vector<std::string> lines = ReportFileLines();
    // 9 lines of head, 5 for the pass and 6 of foot. A pass takes 3 lines plus 2 for each demo.
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[9], "<b><font size=\"5\">Resolution: 1024\xD7" "768</font></b><br>");
    EXPECT_EQ(lines[10], "High Quality option, Direct3D renderer<br><br>");
    EXPECT_EQ(lines[11], "BotMatch - Rankin<br>");
    EXPECT_EQ(lines[12], game.RunValues("figure").at(0) + " FPS<br><br>");

    // The game was given the resolution the pass wrote, in both of its files.
    EXPECT_EQ(RunResolutions(), (std::vector<std::string>{"1024x768"}));
    EXPECT_NE(test::ReadBytes(game.StuffDir() + "MaxDetailUser.ini").find("FullscreenViewportX=1024"),
              std::string::npos);
    // The pauses, in order: after the set-up, before the run, after opening the report.
    EXPECT_EQ(services.pauses, (std::vector<unsigned>{1000, 1000, 500}));
}

// Where no browser takes the report, a message says so and where it is; the status stays.
TEST_F(Benchmark, AReportThatCannotBeOpenedIsToldWithItsPath) {
    // The call is still recorded when the shell answers with a failure; only its outcome changes.
    services.shell.answer = sys::Status::Failed("no program is set to open this kind of file");
    form.demolist.SetChecked(3, true);
    form.res.SetChecked(2, true);
    RunBenchmark();
    EXPECT_EQ(statuses.back(), kStatusSuccess);
    EXPECT_EQ(services.messageBox.texts,
              (std::vector<std::string>{"The report could not be opened: no program is set to open this kind of "
                                        "file. Open it by hand: " +
                                        game.Root() + "Benchmark\\Results\\result_14_35_07_.htm"}));
}

TEST_F(Benchmark, TwoResolutionsRunInAscendingOrderIntoOneReport) {
    form.demolist.SetChecked(0, true);
    form.demolist.SetChecked(5, true);
    // Ticked in descending order on purpose: the passes must follow the list, not the order of the
    // clicks.
    form.res.SetChecked(4, true);
    form.res.SetChecked(1, true);
    RunBenchmark();

    // Each resolution appears twice because both ticked demos run within one pass before the next
    // resolution begins.
    EXPECT_EQ(RunResolutions(), (std::vector<std::string>{"800x600", "800x600", "1600x1200", "1600x1200"}));
    EXPECT_EQ(statuses,
              (std::vector<std::string>{kPass800, kStatusSuccess, kPass1600, kStatusSuccess}));
    const std::vector<std::string> lines = ReportFileLines();
    // With two demos a pass takes 2 * 2 + 3 = 7 lines, so the report has 9 + 14 + 6 = 29 and the
    // second heading stands at index 9 + 7 = 16.
    ASSERT_EQ(lines.size(), 9u + 2u * (2u * 2u + 3u) + 6u);
    EXPECT_EQ(lines[9], "<b><font size=\"5\">Resolution: 800\xD7" "600</font></b><br>");
    EXPECT_EQ(lines[16], "<b><font size=\"5\">Resolution: 1600\xD7" "1200</font></b><br>");
    // The pair of 1000 comes once for each pass. The 5000 stands between the passes, and the
    // closing 500 comes once, after the last.
    EXPECT_EQ(services.pauses, (std::vector<unsigned>{1000, 1000, 5000, 1000, 1000, 500}));
}

TEST_F(Benchmark, WhatWasMeasuredIsKeptForTheRecord) {
    // Rankin's botmatch logs a figure with blanks; Torlan's flyby logs nothing.
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin]\r\nFigure=\" 61.5 fps\"\r\n"
                    "[StandIn:ons-torlan:flyby]\r\nNoBlock=1\r\n");
    form.demolist.SetChecked(3, true);
    form.demolist.SetChecked(9, true);
    form.res.SetChecked(1, true);
    form.res.SetChecked(4, true);
    RunBenchmark();

    const record::Benchmark& b = form.Engine().LastBenchmark();
    EXPECT_EQ(b.choices.renderer, "Direct3D");
    EXPECT_EQ(b.choices.detail, "Maximum Details");
    EXPECT_EQ(b.choices.customIniPath, "");
    EXPECT_EQ(b.choices.botCount, "32");
    EXPECT_EQ(b.choices.demos, (DemoTicks{false, false, false, true, false, false, false, false, false, true}));
    EXPECT_EQ(b.choices.resolutions, (ResolutionTicks{false, true, false, false, true}));
    EXPECT_EQ(sys::IsoText(b.started), "2004-06-15T14:35:07+02:00");
    // Empty because the benchmark ran to its end; a benchmark that stops early keeps its status
    // text here.
    EXPECT_EQ(b.stopped, "");
    EXPECT_EQ(b.gameFolder, game.Root());
    EXPECT_EQ(b.gameVersion, std::optional<std::string>("1.2.3.4")) << "the stand-in's file version";
    EXPECT_TRUE(b.system.logicalProcessors) << "the machine's facts were read";
    ASSERT_EQ(b.passes.size(), 2u);
    for (size_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        // The resolution is an index into the list of five, not the number of the pass: 1 is 800
        // and 4 is 1600.
        EXPECT_EQ(b.passes[p].resolution, p == 0 ? 1u : 4u);
        ASSERT_EQ(b.passes[p].results.size(), 2u);
        EXPECT_EQ(b.passes[p].results[0].demo, 3u);
        // The figure is kept as text just as it was logged, with its leading blank and its unit.
        EXPECT_EQ(b.passes[p].results[0].figure, std::optional<std::string>(" 61.5 fps"));
        EXPECT_EQ(b.passes[p].results[0].reason, "");
        EXPECT_EQ(b.passes[p].results[1].demo, 9u);
        // A demo without a figure still has its place in the results, with a reason instead, so
        // results and ticked demos stay in step.
        EXPECT_EQ(b.passes[p].results[1].figure, std::nullopt);
        EXPECT_EQ(b.passes[p].results[1].reason, "no result logged by the game");
    }
}

TEST_F(Benchmark, CancelDuringTheFirstOfThreePassesStopsAfterItWithoutAReport) {
    // The run must last long enough for the Cancel click to fall inside it; the check of Running
    // below makes sure that it did.
    game.SetControl("[StandIn]\r\nRunTimeMs=1500\r\n");
    form.demolist.SetChecked(1, true);
    for (size_t i : {0, 2, 4}) form.res.SetChecked(i, true);
    // RunBenchmark is not used here because it would wait for the end, and the click has to come
    // between the start and the pumping of messages.
    form.Button2Click();
    ASSERT_TRUE(services.Get().launcher->Running());
    form.RzButton3Click();  // the user clicks Cancel while the first pass runs
    EXPECT_FALSE(form.RzButton3.Enabled());
    ASSERT_TRUE(sys::PumpMessagesUntil([this] { return !form.HidePanel.Visible(); }, 60000));

    EXPECT_EQ(form.Label4.Caption(), kStatusInterrupted);
    // Cancel does not end the running game: the 640 pass finishes, and the two others never start.
    EXPECT_EQ(RunResolutions(), (std::vector<std::string>{"640x480"}));
    EXPECT_TRUE(services.shell.calls.empty());
    // The finished pass is read into the benchmark even though no report is made of it.
    ASSERT_EQ(form.Engine().LastBenchmark().passes.size(), 1u) << "the pass was read";
    EXPECT_EQ(form.Engine().LastBenchmark().passes[0].results.at(0).demo, 1u);
    EXPECT_FALSE(test::Exists(game.BenchmarkDir() + "Results\\result_14_35_07_.json")) << "no report, no record";
    EXPECT_FALSE(test::Exists(game.BenchmarkDir() + "lowframerate.log"));
}

TEST_F(Benchmark, CancelDuringTheLastPassStillFinishesTheReport) {
    game.SetControl("[StandIn]\r\nRunTimeMs=1500\r\n");
    form.demolist.SetChecked(1, true);
    // Only one resolution is ticked, so the first pass is also the last and Cancel has no later
    // pass to prevent.
    form.res.SetChecked(3, true);
    form.Button2Click();
    ASSERT_TRUE(services.Get().launcher->Running());
    form.RzButton3Click();
    ASSERT_TRUE(sys::PumpMessagesUntil([this] { return !form.HidePanel.Visible(); }, 60000));

    // The status is that of a normal end, not the interrupted one, and the report is opened.
    EXPECT_EQ(form.Label4.Caption(), kStatusSuccess);
    EXPECT_EQ(services.shell.calls.size(), 1u);
}

TEST_F(Benchmark, StartClearsWhatAnEarlierCancelLeft) {
    form.demolist.SetChecked(1, true);
    form.res.SetChecked(0, true);
    // Clicked with nothing running. If the start did not clear it, the benchmark would end as
    // interrupted after its pass.
    form.RzButton3Click();  // a Cancel left over from an earlier benchmark
    RunBenchmark();
    EXPECT_EQ(form.Label4.Caption(), kStatusSuccess);
    EXPECT_EQ(form.Engine().LastBenchmark().passes.size(), 1u);
    // The Cancel click disabled the button, so the new benchmark must also have enabled it again.
    EXPECT_TRUE(form.RzButton3.Enabled());
}

TEST_F(Benchmark, GameFaultsStillEndTheBenchmarkWithAUsableWindow) {
    struct Case {
        const char* name;
        const char* control;
        // Either the caption itself or a marker: the empty text and "no figure" stand for captions
        // that contain a path of the case's own game, which is known only inside the loop.
        std::string status;
        size_t reports;
    };
    const Case cases[] = {
        {"non-zero exit code", "[StandIn]\r\nRunTimeMs=0\r\nExitCode=3\r\n", kStatusSuccess, 1},
        {"no block logged", "[StandIn]\r\nRunTimeMs=0\r\nNoBlock=1\r\n", "no figure", 1},
        {"width of no resolution", "[StandIn]\r\nRunTimeMs=0\r\nRewriteWidth=1152\r\n", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own game, services and form, so nothing carries over from the one
        // before. The fixture's wiring does not reach them, which is why the form is aimed and the
        // end of the launch connected again here.
        test::StandInGame fresh;
        test::TestServices svc;
        TForm1 f(svc.Get());
        test::AimFormAt(f, fresh);
        svc.Get().launcher->SetOnTerminate([&f](unsigned long code) { f.cp1Terminate(code); });
        fresh.SetControl(c.control);
        f.demolist.SetChecked(2, true);
        f.res.SetChecked(0, true);
        f.Button2Click();
        ASSERT_TRUE(sys::PumpMessagesUntil([&f] { return !f.HidePanel.Visible(); }, 60000));
        // A report is opened in all three cases, whatever the caption says.
        EXPECT_EQ(svc.shell.calls.size(), c.reports);
        if (c.status.empty()) {
            // 1152 matches none of the known widths, so the pass cannot be assigned to a
            // resolution; the caption names the width and the file it was read from.
            EXPECT_EQ(f.Label4.Caption(), StoppedText(UnknownWidthCause("1152", fresh.StuffDir() + "MaxDetail.ini")));
        } else if (c.status == "no figure") {
            EXPECT_EQ(f.Label4.Caption(), NoFiguresText(fresh.SystemDir() + "UT2004.exe"));
        } else {
            EXPECT_EQ(f.Label4.Caption(), c.status);
        }
        if (std::string(c.name) == "no block logged") {
            ASSERT_EQ(f.Engine().LastBenchmark().passes.size(), 1u);
            EXPECT_EQ(f.Engine().LastBenchmark().passes[0].results.at(0).reason, kNoResultReason);
        }
    }
}

TEST_F(Benchmark, AWidthRewrittenToAnotherResolutionCountsAsThatPass) {
    // 640, 800 and 1600 ticked; every run leaves 800 behind. The 640 pass counts as the 800
    // pass, so the chain goes on with 1600, twice, until three pass ends are counted.
    form.demolist.SetChecked(4, true);
    for (size_t i : {0, 1, 4}) form.res.SetChecked(i, true);
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\nRewriteWidth=800\r\n");
    RunBenchmark();
    // The first run is 640 but is read as 800, so 800 itself is never run. Then 1600 runs and is
    // read as 800 again, which makes 1600 the next once more, and its second run is the third pass
    // end.
    EXPECT_EQ(RunResolutions(), (std::vector<std::string>{"640x480", "1600x1200", "1600x1200"}));
    EXPECT_EQ(form.Label4.Caption(), kStatusSuccess);
    EXPECT_EQ(services.shell.calls.size(), 1u);
}

TEST_F(Benchmark, NoTickedResolutionLeftAfterTheWidthReadStopsAndKeepsWhatWasMeasured) {
    // 640 and 800 ticked; the 640 pass leaves 1280 behind: nothing ticked follows 1280. The
    // same after a 1600 left behind, which nothing can follow.
    form.demolist.SetChecked(2, true);
    for (size_t i : {0, 1}) form.res.SetChecked(i, true);
    for (const char* width : {"1280", "1600"}) {
        SCOPED_TRACE(width);
        // Without this the second round could find the first round's report and pass without
        // having opened one itself.
        services.shell.calls.clear();
        game.SetControl(std::string("[StandIn]\r\nRunTimeMs=0\r\nFigure=33.3\r\nRewriteWidth=") + width + "\r\n");
        RunBenchmark();
        // The 1 is the number of passes still due: two were ticked and one has run.
        EXPECT_EQ(form.Label4.Caption(), StoppedText(NoResolutionLeftCause(width, 1)));
        EXPECT_EQ(form.Engine().LastBenchmark().passes.size(), 1u);
        const std::vector<std::string> lines = ReportFileLines();
        // One line more than a full report of one pass, 21 instead of 20: the note on the stop,
        // which follows the pass at index 9 + 5 = 14.
        ASSERT_EQ(lines.size(), 9u + 5u + 1u + 6u);
        EXPECT_EQ(lines[9], "<b><font size=\"5\">Resolution: 640\xD7" "480</font></b><br>");
        EXPECT_EQ(lines[12], "33.3 FPS<br><br>");
        EXPECT_EQ(lines[14], std::string("<b>The benchmark stopped after the 640\xD7" "480 pass:</b> no ticked resolution "
                                         "is left after the ") + width + " pass, yet 1 pass remains.<br><br>");
        EXPECT_EQ(lines[15], "<p></p>");
        // The record keeps the same text as the status line, so both tell the same cause.
        EXPECT_EQ(form.Engine().LastBenchmark().stopped, StoppedText(NoResolutionLeftCause(width, 1)));
    }
}

TEST_F(Benchmark, NothingStartsWithoutTheGameFoldersOrTheGamesProgram) {
    form.demolist.SetChecked(0, true);
    form.res.SetChecked(0, true);
    // The program is only renamed, so the folders are complete and the missing program is the sole
    // cause.
    ASSERT_TRUE(MoveFileA((game.SystemDir() + "UT2004.exe").c_str(), (game.SystemDir() + "UT2004.old").c_str()));
    RunBenchmark();
    EXPECT_EQ(form.Label4.Caption(), MissingProgramText(game.SystemDir() + "UT2004.exe"));
    // The program is looked for before the script is written, so a refused start leaves no script
    // behind.
    EXPECT_FALSE(test::Exists(game.SystemDir() + "framewright.bat"));
    EXPECT_TRUE(services.shell.calls.empty());

    // Now both the folder and the program are missing; the caption expected below shows that the
    // folders are checked first.
    test::RemoveTree(game.StuffDir());
    RunBenchmark();
    EXPECT_EQ(form.Label4.Caption(), MissingFolderText(game.StuffDir()));
    EXPECT_TRUE(game.RunRecord().empty());
}

TEST_F(Benchmark, AFileOfTheSecondPassThatCannotBeWrittenStopsItAndKeepsTheFirst) {
    form.demolist.SetChecked(3, true);
    form.res.SetChecked(0, true);
    form.res.SetChecked(2, true);
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\nFigure=44.4\r\n");
    // Between the passes another program opens the launch script without sharing it.
    const std::string script = game.SystemDir() + "framewright.bat";
    // Declared outside the callback so that the file stays open until the test body ends; a handle
    // local to the callback would be closed before the second pass reaches the script.
    sys::UniqueHandle held;
    services.onPause = [&](unsigned ms) {
        // Opened only at the pause after a pass: by then the first pass has written and run the
        // script. The share mode 0 refuses any other opening, deleting included, while the handle
        // is held.
        if (ms == kPauseAfterPass) held.reset(CreateFileA(script.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    };
    RunBenchmark();

    // The cause speaks of deleting because the earlier script is removed before the next one is
    // written.
    const std::string cause = "Cannot delete " + script + ": " + sys::SystemErrorText(ERROR_SHARING_VIOLATION);
    EXPECT_EQ(form.Label4.Caption(), StoppedText(cause));
    // The second resolution was ticked but its game never ran; the figure of the first is still
    // reported.
    EXPECT_EQ(RunResolutions(), (std::vector<std::string>{"640x480"}));
    const std::vector<std::string> lines = ReportFileLines();
    ASSERT_EQ(lines.size(), 9u + 5u + 1u + 6u);
    EXPECT_EQ(lines[12], "44.4 FPS<br><br>");
    EXPECT_EQ(lines[14], "<b>The benchmark stopped after the 640\xD7" "480 pass:</b> " + cause + "<br><br>");
}

TEST_F(Benchmark, AMissingCustomConfigurationStartsNothing) {
    form.demolist.SetChecked(0, true);
    form.res.SetChecked(0, true);
    // Item 3 selects the custom configuration, which makes the path in custedit count.
    form.detailgroup.SetItemIndex(3);
    form.custedit.SetText(game.Root() + "nowhere.ini");
    RunBenchmark();
    EXPECT_EQ(services.messageBox.texts, (std::vector<std::string>{kMessageCustomIniNotFound}));
    EXPECT_TRUE(game.RunRecord().empty());
    EXPECT_FALSE(test::Exists(game.SystemDir() + "framewright.bat"));
    // The refusal comes before any preparation: neither the launch script nor the detail set has
    // been written.
    EXPECT_FALSE(test::Exists(game.StuffDir() + "MaxDetail.ini"));
}

TEST_F(Benchmark, NothingTickedEndsSilently) {
    test::WriteBytes(game.BenchmarkDir() + "benchmark.log", "left over");
    test::WriteBytes(game.BenchmarkDir() + "lowframerate.log", "left over");
    // A resolution alone is not enough; with no demo ticked there is nothing to run.
    form.res.SetChecked(0, true);
    RunBenchmark();
    // Not even a status text appears: the covering panel simply goes away again.
    EXPECT_TRUE(statuses.empty());
    EXPECT_FALSE(test::Exists(game.BenchmarkDir() + "benchmark.log")) << "the logs are cleared all the same";
    EXPECT_FALSE(test::Exists(game.BenchmarkDir() + "lowframerate.log"));
    // The exec scripts belong to a later step, which is not reached.
    EXPECT_FALSE(test::Exists(game.StuffDir() + "botmatchexec.txt"));
}

TEST_F(Benchmark, ExecScriptsAreWrittenOnlyWhenMissing) {
    // Only one of the two files exists beforehand, so a single run shows both outcomes: the
    // missing one gets the default commands and the user's own keeps its bytes.
    test::WriteBytes(game.StuffDir() + "flybyexec.txt", "my own\r\n");
    form.demolist.SetChecked(0, true);
    form.res.SetChecked(0, true);
    RunBenchmark();
    EXPECT_EQ(test::ReadBytes(game.StuffDir() + "botmatchexec.txt"), "showhud\r\nship\r\nstat fps\r\n");
    EXPECT_EQ(test::ReadBytes(game.StuffDir() + "flybyexec.txt"), "my own\r\n");
}

TEST_F(Benchmark, AScriptThatCannotBeWrittenEndsTheBenchmarkWithItsCause) {
    form.demolist.SetChecked(0, true);
    form.res.SetChecked(0, true);
    // A folder of the same name keeps the script from being written, though System itself exists.
    // The test asks only for the stop text and the file's name, not for the system's wording.
    CreateDirectoryA((game.SystemDir() + "framewright.bat").c_str(), nullptr);  // in the script's way
    RunBenchmark();
    EXPECT_EQ(form.Label4.Caption().rfind("The benchmark stopped: ", 0), 0u) << form.Label4.Caption();
    EXPECT_NE(form.Label4.Caption().find("framewright.bat"), std::string::npos) << form.Label4.Caption();
    EXPECT_TRUE(game.RunRecord().empty());
}

TEST_F(Benchmark, ACustomDemoThatIsMissingIsUntickedAndNamed) {
    form.demolist.SetChecked(0, true);
    form.res.SetChecked(0, true);
    form.demoedit.SetText(game.Root() + "gone.ut2");
    form.custompipa.SetChecked(true);
    RunBenchmark();
    // The notice replaces the path in the edit box, and the tick is taken away with it.
    EXPECT_EQ(form.demoedit.Text(), kCustomDemoMissing);
    EXPECT_FALSE(form.custompipa.Checked());
    // The missing custom demo does not stop the benchmark: the one ticked built-in demo still
    // runs, and nothing else does.
    EXPECT_EQ(game.RunRecord().size(), 1u);
}

}  // namespace
}  // namespace fw
