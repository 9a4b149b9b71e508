// Whole benchmarks through the real window: the settings file names the stand-in game, a click
// on the real "Benchmark !" button starts the run, the real launcher runs the real launch
// script through cmd.exe, and the report the shell is asked to open is read back. Only the
// shell, the message box and the pickers are doubles; the fixed pauses are shortened except
// where a test says otherwise.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/Unit1.h"
#include "gameconfig/ConfigurationSets.h"
#include "results/Report.h"
#include "runner/BenchmarkStart.h"
#include "runner/PassChain.h"
#include "settings/SettingsFile.h"
#include "support/StandInGame.h"
#include "support/TestSupport.h"
#include "sys/MessageLoop.h"
#include "ui/ControlIds.h"
#include "ui/MainWindow.h"
#include "support/WindowProbe.h"

namespace fw {
namespace {

const std::string kPass800 = "Direct3D benchmarking in progress...    Resolution: 800\xD7" "600";
const std::string kPass1024 = "Direct3D benchmarking in progress...    Resolution: 1024\xD7" "768";
const std::string kPass1600 = "Direct3D benchmarking in progress...    Resolution: 1600\xD7" "1200";

// Settings that name the stand-in game, tick the given demos (B1..F5) and resolutions.
std::string SettingsText(const test::StandInGame& game, const std::vector<int>& demos,
                         const std::vector<int>& resolutions, const std::string& detail = "Maximum",
                         const std::string& customIni = "") {
    static const char* const kDemoKeys[10] = {"B1", "B2", "B3", "B4", "B5", "F1", "F2", "F3", "F4", "F5"};
    static const char* const kResKeys[5] = {"640", "800", "1024", "1280", "1600"};
    std::string text = "[ExePath]\r\nPath=" + game.SystemDir() + "UT2004.exe\r\n\r\n[Demo]\r\n";
    for (int i = 0; i < 10; ++i) {
        bool on = false;
        for (int d : demos) on = on || d == i;
        text += std::string(kDemoKeys[i]) + "=" + (on ? "1" : "0") + "\r\n";
    }
    text += "\r\n[Render]\r\nRender=Direct3D\r\n\r\n[Detail Level]\r\nDetail=" + detail + "\r\n\r\n";
    text += "[Custom Ini File Path]\r\nPath=" + customIni + "\r\n\r\n";
    text += "[Custom Demo Path]\r\nPath=\r\n\r\n[Custom Demo Check]\r\nCheck=False\r\n\r\n[Resolution]\r\n";
    for (int i = 0; i < 5; ++i) {
        bool on = false;
        for (int r : resolutions) on = on || r == i;
        text += std::string(kResKeys[i]) + "=" + (on ? "1" : "0") + "\r\n";
    }
    text += "\r\n[Results Path]\r\nPath=" + std::string(kReportFolderMarker) + "\r\n";
    return text;
}

class EndToEnd : public ::testing::Test {
protected:
    // Builds the form and its window on settings naming the stand-in game. `realPauses` keeps
    // the fixed pauses as the program has them; otherwise each is cut to a fiftieth.
    void Open(const std::vector<int>& demos, const std::vector<int>& resolutions, bool realPauses = false,
              const std::string& detail = "Maximum", const std::string& customIni = "") {
        test::WriteBytes(services.exeFolder / "Framewright.ini",
                         SettingsText(game, demos, resolutions, detail, customIni));
        Services s = services.Get();
        s.pause = [this, realPauses](unsigned ms) {
            pauses.push_back(ms);
            sys::Pause(realPauses ? ms : ms / 50);
        };
        form = std::make_unique<TForm1>(s);
        window = std::make_unique<ui::MainWindow>(*form);
        window->Show();
        hwnd = static_cast<HWND>(window->Handle());
        test::Pump();
        Note();
    }

    HWND Control(int id) const { return test::FindControl(hwnd, id); }
    std::string Status() const { return test::WindowText(Control(ui::kIdLabel4)); }
    bool Covered() const { return IsWindowVisible(Control(ui::kIdHidePanel)) != FALSE; }

    // Clicks a button as the user does: the press arrives through the message queue.
    void Click(int id) const { PostMessageA(Control(id), BM_CLICK, 0, 0); }

    // Handles events until the cover panel is gone, noting every status text seen.
    bool WaitForTheEnd(unsigned timeoutMs = 90000) {
        return sys::PumpMessagesUntil(
            [this] {
                Note();
                return !Covered() && !form->services().launcher->Running() && startedOnce();
            },
            timeoutMs);
    }
    bool startedOnce() const { return statuses.size() > 1; }
    void Note() {
        std::string s = Status();
        if (statuses.empty() || statuses.back() != s) statuses.push_back(s);
    }

    std::vector<std::string> ReportLines() const {
        if (services.shell.calls.empty()) return {};
        return test::SplitCrLf(test::ReadBytes(services.shell.calls.back().target));
    }
    std::vector<std::string> RunResolutions() const { return game.RunValues("res"); }

    void TearDown() override {
        if (HasFailure()) {
            std::string trace;
            for (const std::string& s : statuses) trace += "\n  status: " + s;
            for (const std::string& r : game.RunRecord()) trace += "\n  run: " + r;
            ADD_FAILURE() << "what happened:" << trace;
        }
        if (window) PostMessageA(hwnd, WM_CLOSE, 0, 0);
        test::Pump();
        window.reset();
        form.reset();
    }

    test::StandInGame game;
    test::TestServices services;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<ui::MainWindow> window;
    HWND hwnd = nullptr;
    std::vector<unsigned> pauses;
    std::vector<std::string> statuses;
};

TEST_F(EndToEnd, OneDemoOneResolution) {
    game.SetControl("[StandIn]\r\nRunTimeMs=300\r\nFigure=57.31\r\n");
    Open({3}, {2});
    ASSERT_EQ(Status(), kStatusFound);
    Click(ui::kIdRzButton2);
    ASSERT_TRUE(WaitForTheEnd()) << Status();

    EXPECT_EQ(statuses, (std::vector<std::string>{kStatusFound, kPass1024, kStatusSuccess}));
    EXPECT_FALSE(Covered());
    ASSERT_EQ(services.shell.calls.size(), 1u);
    EXPECT_EQ(services.shell.calls[0].target, game.Root() + "Benchmark\\Results\\result_14_35_07_.htm");
    EXPECT_EQ(services.shell.calls[0].showCommand, sys::kShow);
    EXPECT_EQ(services.shell.calls[0].owner, window->Handle());

    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[7], "   The Benchmark started at 2004-06-15 14:35:07");
    EXPECT_EQ(lines[9], "<b><font size=\"5\">Resolution: 1024\xD7" "768</font></b><br>");
    EXPECT_EQ(lines[10], "High Quality option, Direct3D renderer<br><br>");
    EXPECT_EQ(lines[11], "BotMatch - Rankin<br>");
    EXPECT_EQ(lines[12], "57.31 FPS<br><br>");
    EXPECT_EQ(lines[13], "<hr><br>");
    EXPECT_EQ(RunResolutions(), (std::vector<std::string>{"1024x768"}));
}

TEST_F(EndToEnd, TwoResolutionsTakeTheRealPausesInOrder) {
    Open({0, 9}, {1, 4}, /*realPauses=*/true);
    const ULONGLONG start = GetTickCount64();
    Click(ui::kIdRzButton2);
    ASSERT_TRUE(WaitForTheEnd()) << Status();
    const ULONGLONG elapsed = GetTickCount64() - start;

    EXPECT_EQ(RunResolutions(), (std::vector<std::string>{"800x600", "800x600", "1600x1200", "1600x1200"}));
    EXPECT_EQ(pauses, (std::vector<unsigned>{1000, 1000, 5000, 1000, 1000, 500}));
    EXPECT_GE(elapsed, 9500u) << "the pauses were not taken";
    EXPECT_EQ(statuses.back(), kStatusSuccess);
    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 9u + 2u * (2u * 2u + 3u) + 6u);
    EXPECT_EQ(lines[9], "<b><font size=\"5\">Resolution: 800\xD7" "600</font></b><br>");
    EXPECT_EQ(lines[11], "BotMatch - Bridge Of Faith CTF<br>");
    EXPECT_EQ(lines[13], "Flyby - Torlan<br>");
    EXPECT_EQ(lines[16], "<b><font size=\"5\">Resolution: 1600\xD7" "1200</font></b><br>");
}

TEST_F(EndToEnd, CancelDuringTheFirstOfThreePasses) {
    game.SetControl("[StandIn]\r\nRunTimeMs=1500\r\n");
    Open({1}, {0, 2, 4});
    Click(ui::kIdRzButton2);
    ASSERT_TRUE(sys::PumpMessagesUntil([this] { return form->services().launcher->Running(); }, 30000));
    Click(ui::kIdRzButton3);
    ASSERT_TRUE(WaitForTheEnd()) << Status();

    EXPECT_EQ(Status(), kStatusInterrupted);
    EXPECT_EQ(RunResolutions(), (std::vector<std::string>{"640x480"}));
    EXPECT_TRUE(services.shell.calls.empty());
    EXPECT_FALSE(IsWindowEnabled(Control(ui::kIdRzButton3)));
    EXPECT_TRUE(IsWindowEnabled(Control(ui::kIdRzButton2)));
}

TEST_F(EndToEnd, CancelDuringTheLastPassStillWritesTheReport) {
    game.SetControl("[StandIn]\r\nRunTimeMs=1500\r\n");
    Open({1}, {0, 1});
    Click(ui::kIdRzButton2);
    ASSERT_TRUE(sys::PumpMessagesUntil([this] { return Status() == kPass800; }, 60000)) << Status();
    ASSERT_TRUE(sys::PumpMessagesUntil([this] { return form->services().launcher->Running(); }, 30000));
    Click(ui::kIdRzButton3);
    ASSERT_TRUE(WaitForTheEnd()) << Status();
    EXPECT_EQ(Status(), kStatusSuccess);
    EXPECT_EQ(services.shell.calls.size(), 1u);
}

TEST_F(EndToEnd, GameFaultsEndWithTheWindowUsable) {
    struct Case {
        const char* name;
        const char* control;
        bool report;
        const char* reportLine;  // the Rankin figure line, when a report is written
    };
    const Case cases[] = {
        {"non-zero exit code", "[StandIn]\r\nRunTimeMs=0\r\nExitCode=5\r\nFigure=12.5\r\n", true, "12.5 FPS<br><br>"},
        {"no block written", "[StandIn]\r\nRunTimeMs=0\r\nNoBlock=1\r\n", true,
         "No result logged by the game<br><br>"},
        {"width rewritten", "[StandIn]\r\nRunTimeMs=0\r\nRewriteWidth=1152\r\n", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.SetControl(c.control);
        services.shell.calls.clear();
        if (!window) Open({3}, {0});
        statuses.resize(1);
        Click(ui::kIdRzButton2);
        ASSERT_TRUE(WaitForTheEnd()) << Status();
        EXPECT_FALSE(Covered());
        EXPECT_TRUE(IsWindowEnabled(Control(ui::kIdRzButton2)));
        if (c.report) {
            ASSERT_EQ(ReportLines().size(), 20u);
            EXPECT_EQ(ReportLines()[12], c.reportLine);
            EXPECT_EQ(Status(), kStatusSuccess);
        } else {
            EXPECT_TRUE(services.shell.calls.empty());
            EXPECT_EQ(Status(), UnknownWidthText("1152", game.StuffDir() + "MaxDetail.ini"));
        }
    }
}

TEST_F(EndToEnd, MissingStuffFolderStartsNothing) {
    Open({3}, {0});
    test::RemoveTree(game.StuffDir());
    Click(ui::kIdRzButton2);
    ASSERT_TRUE(sys::PumpMessagesUntil([this] { Note(); return statuses.size() >= 2 && !Covered(); }, 30000));
    EXPECT_EQ(Status(), MissingFolderText(game.StuffDir()));
    EXPECT_TRUE(game.RunRecord().empty());
}

TEST_F(EndToEnd, MissingCustomConfigurationShowsTheMessageAndStartsNothing) {
    Open({3}, {0}, false, "Custom", game.Root() + "nowhere.ini");
    Click(ui::kIdRzButton2);
    ASSERT_TRUE(sys::PumpMessagesUntil([this] { return !services.messageBox.texts.empty() && !Covered(); }, 30000));
    EXPECT_EQ(services.messageBox.texts, (std::vector<std::string>{kMessageCustomIniNotFound}));
    EXPECT_TRUE(game.RunRecord().empty());
    EXPECT_FALSE(test::Exists(game.SystemDir() + "framewright.bat"));
    EXPECT_EQ(Status(), kStatusFound);
}

}  // namespace
}  // namespace fw
