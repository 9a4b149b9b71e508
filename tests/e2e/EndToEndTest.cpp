// Whole benchmarks through the real window: the settings file names the stand-in game, a click
// on the real "Benchmark !" button starts the run, the real launcher runs the real launch
// script through cmd.exe, and the report the shell is asked to open is read back. Only the
// shell, the message box and the pickers are doubles; the fixed pauses are shortened except
// where a test says otherwise.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EndToEnd.h"
#include "app/Unit1.h"
#include "engine/BenchmarkStart.h"
#include "engine/EngineTexts.h"
#include "engine/Pauses.h"
#include "gameconfig/ConfigurationSets.h"
#include "product/MakerInfo.h"
#include "record/RecordCsv.h"
#include "results/Report.h"
#include "settings/SettingsFile.h"
#include "support/StandInGame.h"
#include "support/TestSupport.h"
#include "support/WindowProbe.h"
#include "sys/Handle.h"
#include "sys/MessageLoop.h"
#include "sys/Status.h"
#include "ui/ControlIds.h"
#include "ui/MainWindow.h"

namespace fw {
namespace {

TEST_F(EndToEnd, OneDemoOneResolution) {
    game.SetControl("[StandIn]\r\nRunTimeMs=300\r\nFigure=57.31\r\n");
    // The first list holds demo indexes and the second resolution indexes. The report below shows
    // demo 3 as "BotMatch - Rankin" and resolution 2 as 1024 by 768.
    Open({3}, {2});
    ASSERT_EQ(Status(), kStatusFound);
    Click(ui::kIdRzButton2);
    ASSERT_TRUE(WaitForTheEnd()) << Status();

    // The whole history of statuses is compared, so an extra status between the click and the end
    // fails the test as surely as a wrong last one.
    EXPECT_EQ(statuses, (std::vector<std::string>{kStatusFound, kPass1024, kStatusSuccess}));
    EXPECT_FALSE(Covered());
    // An ASSERT, because the next lines index calls[0] and must not run on an empty list.
    ASSERT_EQ(services.shell.calls.size(), 1u);
    // The file name carries the same 14:35:07 as the report's start line, so the expected name
    // holds only while the test's clock gives that time.
    EXPECT_EQ(services.shell.calls[0].target, game.Root() + "Benchmark\\Results\\result_14_35_07_.htm");
    EXPECT_EQ(services.shell.calls[0].showCommand, sys::kShow);
    EXPECT_EQ(services.shell.calls[0].owner, window->Handle());

    const std::vector<std::string> lines = ReportLines();
    // The count is 9 lines before the first pass, 5 for the pass (heading, quality, demo name,
    // figure, rule) and 6 closing lines: 9 + 5 + 6 = 20. The indexes 9 to 13 below are that pass
    // block.
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[7], "   The Benchmark started at 2004-06-15 14:35:07");
    // The literal is split after \xD7 because a hex escape takes in every hex digit that follows;
    // written in one piece it would swallow the 768.
    EXPECT_EQ(lines[9], "<b><font size=\"5\">Resolution: 1024\xD7" "768</font></b><br>");
    EXPECT_EQ(lines[10], "High Quality option, Direct3D renderer<br><br>");
    EXPECT_EQ(lines[11], "BotMatch - Rankin<br>");
    EXPECT_EQ(lines[12], "57.31 FPS<br><br>");
    EXPECT_EQ(lines[13], "<hr><br>");
    EXPECT_EQ(RunResolutions(), (std::vector<std::string>{"1024x768"}));
}

TEST_F(EndToEnd, TheReportAsEverAndARunRecordBesideIt) {
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin]\r\nFigure=\"45.2 / 61.5 / 80.1 fps\"\r\n");
    Open({3}, {1, 4});
    Click(ui::kIdRzButton2);
    ASSERT_TRUE(WaitForTheEnd()) << Status();
    ASSERT_EQ(statuses.back(), kStatusSuccess);
    const std::string stem = game.Root() + "Benchmark\\Results\\result_14_35_07_";

    const std::string report = test::ReadBytes(stem + ".htm");
    const std::string expectedReport = std::string() +
        "<html>\r\n<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n<title>Framewright - " + kMakerWebAddress + "</title>\r\n</head>\r\n<body>\r\n"
        "<p><center><font size=\"6\"><b>Framewright </b></font></center>\r\n\r\n"
        "   The Benchmark started at 2004-06-15 14:35:07\r\n<hr><br>\r\n"
        "<b><font size=\"5\">Resolution: 800\xD7" "600</font></b><br>\r\n"
        "High Quality option, Direct3D renderer<br><br>\r\n"
        "BotMatch - Rankin<br>\r\n45.2 / 61.5 / 80.1 fps FPS<br><br>\r\n<hr><br>\r\n"
        "<b><font size=\"5\">Resolution: 1600\xD7" "1200</font></b><br>\r\n"
        "High Quality option, Direct3D renderer<br><br>\r\n"
        "BotMatch - Rankin<br>\r\n45.2 / 61.5 / 80.1 fps FPS<br><br>\r\n<hr><br>\r\n"
        "<p></p>\r\n<center>Any bug, etc: " + kMakerContactAddress + "</center>\r\n\r\n"
        "<center>" + kMakerNotice + "</center><br>\r\n</body>\r\n</html>\r\n";
    EXPECT_EQ(expectedReport, report) << test::FirstDifference(expectedReport, report);
    ASSERT_EQ(services.shell.calls.size(), 1u);
    EXPECT_EQ(services.shell.calls[0].target, stem + ".htm");

    // The record: every field but the machine's, which can only be checked for plausibility.
    nlohmann::ordered_json record = nlohmann::ordered_json::parse(test::ReadBytes(stem + ".json"));
    const nlohmann::ordered_json system = record["system"];
    record.erase("system");
    std::string folder;
    for (char c : game.Root()) folder += c == '\\' ? std::string("\\\\") : std::string(1, c);
    const std::string time = "\"2004-06-15T14:35:07+02:00\"";
    const std::string result = R"({"demo":"Botmatch - Rankin","map":"dm-rankin","kind":"botmatch",)"
                               R"("figure":"45.2 / 61.5 / 80.1 fps","fps":61.5,"min_fps":45.2,"max_fps":80.1,"score":null,)"
                               R"("reason":null})";
    auto pass = [&](const char* name, int w, int h) {
        return std::string(R"({"resolution":")") + name + R"(","width":)" + std::to_string(w) + R"(,"height":)" +
               std::to_string(h) + R"(,"start":)" + time + R"(,"end":)" + time + R"(,"seconds":0.0,"results":[)" +
               result + "]}";
    };
    auto summary = [](const char* name) {
        return std::string(R"({"resolution":")") + name +
               R"(","demo":"Botmatch - Rankin","n":1,"mean":61.5,"stddev":null,"min":61.5,"max":61.5,)"
               R"("min_fps_mean":45.2})";
    };
    const std::string expectedRecord =
        R"({"format":"framewright-run","version":1,"tool":{"name":"Framewright","version":")" +
        test::ProductVersionOf(test::ProgramFolder() + "framewright.exe") + R"("},"started":)" +
        time + R"(,"ended":)" + time + R"(,"outcome":"complete","settings":{"renderer":"Direct3D",)" +
        R"("detail":"Maximum Details","custom_ini":null,"bot_count":32,"demos":["Botmatch - Rankin"],)" +
        R"("resolutions":["800x600","1600x1200"]},"game":{"folder":")" + folder + R"(","version":"1.2.3.4"},)" +
        R"("repeats":null,"runs":[{"started":)" + time + R"(,"ended":)" + time + R"(,"stopped":null,"passes":[)" +
        pass("800x600", 800, 600) + "," + pass("1600x1200", 1600, 1200) + R"(]}],"summary":[)" + summary("800x600") +
        "," + summary("1600x1200") + "]}";
    EXPECT_EQ(record.dump(), expectedRecord) << test::FirstDifference(expectedRecord, record.dump());

    const std::vector<std::string> keys = {"processor", "logical_processors", "processor_cores", "memory_bytes",
                                           "windows_version", "windows_build", "windows_service_pack", "wine_version",
                                           "display_adapter", "display_driver_version", "display_mode"};
    std::vector<std::string> systemKeys;
    for (const auto& item : system.items()) systemKeys.push_back(item.key());
    EXPECT_EQ(systemKeys, keys);
    EXPECT_GE(system["logical_processors"].get<int>(), 1);
    EXPECT_GT(system["memory_bytes"].get<unsigned long long>(), 0u);
    EXPECT_TRUE(system["wine_version"].is_string());
    if (std::getenv("FW_USE_DISPLAY") == nullptr) {
        EXPECT_EQ(system["display_mode"]["width"], 1280);
        EXPECT_EQ(system["display_mode"]["height"], 1024);
    }

    const std::string row = "2004-06-15T14:35:07+02:00,Direct3D,Maximum Details,%s,Botmatch - Rankin,dm-rankin,botmatch,"
                            "45.2 / 61.5 / 80.1 fps,61.5,45.2,80.1,\r\n";
    auto rowAt = [&](const char* resolution) {
        std::string r = row;
        return r.replace(r.find("%s"), 2, resolution);
    };
    EXPECT_EQ(test::ReadBytes(stem + ".csv"), std::string(record::kCsvHeader) + "\r\n" + rowAt("800x600") +
                                                  rowAt("1600x1200"));
}

TEST_F(EndToEnd, TwoResolutionsTakeTheRealPausesInOrder) {
    Open({0, 9}, {1, 4}, /*realPauses=*/true);
    // Taken before the click so that every pause of the benchmark falls inside the measured time.
    const ULONGLONG start = GetTickCount64();
    Click(ui::kIdRzButton2);
    ASSERT_TRUE(WaitForTheEnd()) << Status();
    const ULONGLONG elapsed = GetTickCount64() - start;

    // The passes go by resolution: both demos run at 800x600 before either runs at 1600x1200.
    EXPECT_EQ(RunResolutions(), (std::vector<std::string>{"800x600", "800x600", "1600x1200", "1600x1200"}));
    // These add up to 1000 + 1000 + 5000 + 1000 + 1000 + 500 = 9500 ms, the lower bound of the
    // next check. A change to any pause must change both lines.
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
    // Waits until the launcher has a run going, so that the cancel falls within the first pass and
    // not before it. The 1500 ms run time leaves room for the click.
    ASSERT_TRUE(sys::PumpMessagesUntil([this] { return form->services().launcher->Running(); }, 30000));
    Click(ui::kIdRzButton3);
    ASSERT_TRUE(WaitForTheEnd()) << Status();

    EXPECT_EQ(Status(), kStatusInterrupted);
    // Three resolutions were ticked, but only the first shows a run: the cancel keeps the later
    // passes from starting.
    EXPECT_EQ(RunResolutions(), (std::vector<std::string>{"640x480"}));
    EXPECT_TRUE(services.shell.calls.empty());
    // At the end the buttons must have their idle states back: the one that cancels disabled, the
    // one that starts enabled.
    EXPECT_FALSE(IsWindowEnabled(Control(ui::kIdRzButton3)));
    EXPECT_TRUE(IsWindowEnabled(Control(ui::kIdRzButton2)));
}

TEST_F(EndToEnd, CancelDuringTheLastPassStillWritesTheReport) {
    game.SetControl("[StandIn]\r\nRunTimeMs=1500\r\n");
    Open({1}, {0, 1});
    Click(ui::kIdRzButton2);
    // The second pass's status is awaited first, because the launcher also runs during the first
    // pass and waiting for that alone would let the cancel fall too early.
    ASSERT_TRUE(sys::PumpMessagesUntil([this] { return Status() == kPass800; }, 60000)) << Status();
    ASSERT_TRUE(sys::PumpMessagesUntil([this] { return form->services().launcher->Running(); }, 30000));
    Click(ui::kIdRzButton3);
    ASSERT_TRUE(WaitForTheEnd()) << Status();
    // With no pass left to skip, the cancel changes nothing: the benchmark ends as a success and
    // its report is opened once.
    EXPECT_EQ(Status(), kStatusSuccess);
    EXPECT_EQ(services.shell.calls.size(), 1u);
}

// What the user meets when the game misbehaves: each row runs a whole benchmark (Rankin's
// botmatch and flyby) through the window with a game-run time limit of 3 seconds, set in the
// settings file as a user would.
TEST_F(EndToEnd, GameFaultsEndWithTheWindowUsableAndNothingMeasuredLost) {
    const std::string log = game.BenchmarkDir() + "lowframerate.log";
    const std::string ended = "No result: the game did not finish within 3 seconds and was ended<br><br>";
    const std::string nothing = "No result logged by the game<br><br>";
    // The figure the stand-in logged in its n-th run, as the report shows it.
    auto figure = [this](size_t run) { return game.RunValues("figure").at(run) + " FPS<br><br>"; };

    struct Row {
        const char* name;
        std::string control;  // follows the first line of the stand-in's [StandIn] section
        std::vector<int> resolutions;
        std::function<std::string()> status;
        std::function<void(const std::vector<std::string>& report)> check;
        bool holdLog = false;
        unsigned limitSeconds = 3;
    };
    const std::vector<Row> rows = {
        {"a botmatch that hangs", "[StandIn:dm-rankin:botmatch]\r\nHang=1\r\n", {0},
         [] { return RunsEndedText(1, 3); },
         [&](const std::vector<std::string>& r) {
             EXPECT_EQ(r.at(12), ended);
             EXPECT_EQ(r.at(13), "Flyby - Rankin<br>");
             EXPECT_EQ(r.at(14), figure(1)) << "the flyby keeps its own block";
         }},
        {"a crash that leaves its error dialog open", "[StandIn:dm-rankin:botmatch]\r\nErrorDialog=1\r\n", {0},
         [] { return RunsEndedText(1, 3); },
         [&](const std::vector<std::string>& r) {
             EXPECT_EQ(r.at(12), ended);
             EXPECT_EQ(r.at(14), figure(1));
         }},
        // A crash is told at once, not at the limit: the whole benchmark ends long before its
        // 60 seconds.
        {"a crash by an unhandled exception", "[StandIn:dm-rankin:botmatch]\r\nCrash=1\r\n", {0},
         [] { return std::string("The benchmark ended, but 1 game run crashed."); },
         [&](const std::vector<std::string>& r) {
             EXPECT_EQ(r.at(12), "No result: the game crashed (exit code 0xC0000005)<br><br>");
             EXPECT_EQ(r.at(14), figure(1));
         },
         false, 60},
        // Never told as a success.
        {"a non-zero exit code and no block for the botmatch",
         "[StandIn:dm-rankin:botmatch]\r\nExitCode=5\r\nNoBlock=1\r\n", {0},
         [] { return std::string("The benchmark ended, but 1 demo has no figure."); },
         [&](const std::vector<std::string>& r) {
             EXPECT_EQ(r.at(12), nothing);
             EXPECT_EQ(r.at(14), figure(1)) << "the flyby's block stays the flyby's";
         }},
        {"no block for any demo", "NoBlock=1\r\n", {0},
         [this] { return NoFiguresText(game.SystemDir() + "UT2004.exe"); },
         [&](const std::vector<std::string>& r) {
             EXPECT_EQ(r.at(12), nothing);
             EXPECT_EQ(r.at(14), nothing);
         }},
        {"the width rewritten", "RewriteWidth=1152\r\n", {0, 2},
         [this] { return StoppedText(UnknownWidthCause("1152", game.StuffDir() + "MaxDetail.ini")); },
         [&](const std::vector<std::string>& r) {
             ASSERT_EQ(r.size(), 9u + 7u + 1u + 6u);
             EXPECT_EQ(r.at(12), figure(0)) << "the pass that ran is kept";
             EXPECT_EQ(r.at(16), "<b>The benchmark stopped after the 640\xD7" "480 pass:</b> the game left the width "
                                 "&quot;1152&quot; in " + game.StuffDir() + "MaxDetail.ini, which is none of the five "
                                 "resolutions.<br><br>");
         }},
        {"the log held open by another program", "", {0, 2}, [] { return std::string(kLogKeptText); },
         [&](const std::vector<std::string>& r) {
             ASSERT_EQ(r.size(), 9u + 2u * 7u + 1u + 6u);
             EXPECT_EQ(r.at(12), figure(0));
             EXPECT_EQ(r.at(14), figure(1));
             EXPECT_EQ(r.at(19), figure(2)) << "the second pass reads only its own blocks";
             EXPECT_EQ(r.at(21), figure(3));
             EXPECT_EQ(r.at(23), "Note: Cannot delete " + log + ": " + sys::SystemErrorText(ERROR_SHARING_VIOLATION) +
                                     ". Each later pass read only what the game added to the log during it.<br><br>");
         },
         true},
        {"a log larger than any the game writes", "[StandIn:dm-rankin:flyby]\r\nLogPaddingMiB=65\r\n", {0},
         [] { return std::string(kNoFiguresLogUnreadText); },
         [&](const std::vector<std::string>& r) {
             const std::string prefix = "No result: the frame-rate log was not read (Cannot read " + log + ": it holds ";
             const std::string suffix = " bytes, more than the 67108864 it may hold)<br><br>";
             for (size_t line : {12u, 14u}) {
                 EXPECT_EQ(r.at(line).substr(0, prefix.size()), prefix);
                 EXPECT_EQ(r.at(line).substr(r.at(line).size() - suffix.size()), suffix);
             }
         }},
    };

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row begins with no runs recorded, no log and no report.
        DeleteFileA((game.BenchmarkDir() + "standin-runs.log").c_str());
        DeleteFileA(log.c_str());
        test::RemoveTree(game.BenchmarkDir() + "Results");
        test::MakeDirs(game.BenchmarkDir() + "Results");
        game.SetControl("[StandIn]\r\nRunTimeMs=200\r\n" + row.control);
        extraSettings = "\r\n[Run Limits]\r\nDemoSeconds=" + std::to_string(row.limitSeconds) + "\r\n";
        sys::UniqueHandle held;
        if (row.holdLog) {
            // An older log, held open as a viewer or a virus scanner would: it cannot be deleted.
            test::WriteBytes(log, "dm-rankin\r\nan older pass\r\n11.1\r\n");
            held.reset(CreateFileA(log.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
            ASSERT_TRUE(held);
        }
        services.shell.calls.clear();
        Open({3, 8}, row.resolutions);
        const DWORD started = GetTickCount();
        Click(ui::kIdRzButton2);
        ASSERT_TRUE(WaitForTheEnd(60000)) << Status();
        // Two short runs, a pause before the pass, and for a crash at most 10 s of its own.
        if (row.limitSeconds > 3) {
            EXPECT_LT(GetTickCount() - started, 20000u) << "ended by the limit";
        }

        EXPECT_FALSE(Covered());
        EXPECT_TRUE(IsWindowEnabled(Control(ui::kIdRzButton2)));
        EXPECT_EQ(Status(), row.status());
        ASSERT_EQ(services.shell.calls.size(), 1u) << "the report is written and opened";
        row.check(ReportLines());
        EXPECT_TRUE(game.ProcessesLeft().empty());
        EXPECT_EQ(test::Exists(log), row.holdLog);
        EXPECT_TRUE(services.messageBox.texts.empty());

        PostMessageA(hwnd, WM_CLOSE, 0, 0);
        test::Pump();
        window.reset();
        form.reset();
        statuses.clear();
    }
}

// A settings file the tool cannot read is never overwritten; one it cannot write is told.
TEST_F(EndToEnd, SettingsFileFaults) {
    const std::string path = SettingsPath();
    const std::string stored = SettingsText(game, {3}, {2});
    auto close = [this] {
        PostMessageA(hwnd, WM_CLOSE, 0, 0);
        test::Pump();
        window.reset();
        form.reset();
    };

    // Held by another program without sharing: told once, new choices, left as it is.
    test::WriteBytes(path, stored);
    {
        sys::UniqueHandle held(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(held);
        OpenOnTheSettingsFile();
        EXPECT_EQ(services.messageBox.texts,
                  (std::vector<std::string>{settings::kReadFailedMessage + ("Cannot read " + path + ": ") +
                                            sys::SystemErrorText(ERROR_SHARING_VIOLATION)}));
        EXPECT_EQ(Status(), kStatusStepOne);
        EXPECT_FALSE(IsWindowEnabled(Control(ui::kIdRzButton2)));
        close();
    }
    EXPECT_EQ(test::ReadBytes(path), stored);

    // Read-only: read as usual; a change cannot be saved, and the close says so once.
    services.messageBox.texts.clear();
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    OpenOnTheSettingsFile();
    EXPECT_EQ(Status(), kStatusFound);
    EXPECT_TRUE(services.messageBox.texts.empty());
    form->res.SetChecked(4, true);
    close();
    EXPECT_EQ(services.messageBox.texts,
              (std::vector<std::string>{settings::kWriteFailedMessage + ("Cannot write " + path + ": ") +
                                        sys::SystemErrorText(ERROR_ACCESS_DENIED)}));
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(test::ReadBytes(path), stored);

    // Garbage bytes hold no entries: the window starts without a game or a renderer, and the
    // close adds the entries after what was there.
    services.messageBox.texts.clear();
    const char kGarbage[] = "\x01\xFF\x00garbage\x7F\r\n\x00\x00 = ]\x05";
    const std::string garbage(kGarbage, sizeof kGarbage - 1);  // its NULs too, but not past its end
    test::WriteBytes(path, garbage);
    OpenOnTheSettingsFile();
    EXPECT_TRUE(services.messageBox.texts.empty());
    EXPECT_EQ(Status(), kStatusStepOne);
    EXPECT_EQ(form->render.ItemIndex(), -1);
    close();
    const std::string after = test::ReadBytes(path);
    EXPECT_EQ(after.substr(0, garbage.size()), garbage);
    EXPECT_NE(after.find("[ExePath]\r\nPath=\r\n"), std::string::npos);
}

// The window closed at a pass's end, while the form handles messages between the passes: the
// close is posted as the pause after the first pass begins, so it is handled in that pump.
TEST_F(EndToEnd, WindowClosedBetweenPassesKeepsWhatTheFinishedPassMeasured) {
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\nFigure=57.31\r\n");
    Open({3, 8}, {0, 2});
    atPause = [this](unsigned ms) {
        // The pause is recognised by its length alone, so kPauseAfterPass must differ from the
        // other pauses for the close to be posted only between the passes.
        if (ms == kPauseAfterPass) PostMessageA(hwnd, WM_CLOSE, 0, 0);
    };
    Click(ui::kIdRzButton2);
    // Waits for the window itself to be destroyed, since in this test the close ends the benchmark
    // and not the last pass.
    ASSERT_TRUE(sys::PumpMessagesUntil([this] { return !IsWindow(hwnd); }, 60000)) << Status();
    // Time for a next pass to start, were one started.
    sys::PumpMessagesUntil([] { return false; }, 2000);

    // Two entries, one for each demo of the first pass. The second ticked resolution, 1024x768,
    // must not appear.
    EXPECT_EQ(RunResolutions(), (std::vector<std::string>{"640x480", "640x480"}));
    EXPECT_TRUE(game.ProcessesLeft().empty());
    EXPECT_TRUE(services.messageBox.texts.empty());
    const std::string stem = game.Root() + "Benchmark\\Results\\result_14_35_07_";
    const std::string json = test::ReadBytes(stem + ".json");
    ASSERT_FALSE(json.empty()) << "the finished pass's record is kept";
    const nlohmann::json record = nlohmann::json::parse(json);
    EXPECT_EQ(record["outcome"], "stopped");
    ASSERT_EQ(record["runs"][0]["passes"].size(), 1u);
    EXPECT_EQ(record["runs"][0]["passes"][0]["resolution"], "640x480");
    // The results follow the order of the demos, so index 1 is the flyby: the pass was recorded
    // whole, not cut after its first demo.
    EXPECT_EQ(record["runs"][0]["passes"][0]["results"][1]["figure"], "57.31");
    EXPECT_TRUE(test::Exists(stem + ".csv"));
    EXPECT_FALSE(test::Exists(stem + ".htm")) << "the window's report is not written at a close";
}

// The window closed while the third of three demos' game runs: that run is ended, the two whose
// runs had ended keep their figures in the record, and the generated files go with the window.
TEST_F(EndToEnd, WindowClosedMidPassKeepsTheDemosWhoseRunsEnded) {
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin:flyby]\r\nRunTimeMs=60000\r\n");
    Open({0, 3, 8}, {0, 2});
    Click(ui::kIdRzButton2);
    ASSERT_TRUE(sys::PumpMessagesUntil([this] { return game.RunRecord().size() == 3; }, 30000)) << Status();
    PostMessageA(hwnd, WM_CLOSE, 0, 0);
    ASSERT_TRUE(sys::PumpMessagesUntil([this] { return !IsWindow(hwnd); }, 30000)) << Status();

    EXPECT_TRUE(game.ProcessesLeft().empty()) << "the game run in progress was ended";
    const nlohmann::json record =
        nlohmann::json::parse(test::ReadBytes(game.Root() + "Benchmark\\Results\\result_14_35_07_.json"));
    EXPECT_EQ(record["outcome"], "stopped");
    ASSERT_EQ(record["runs"][0]["passes"].size(), 1u);
    const auto& results = record["runs"][0]["passes"][0]["results"];
    const std::vector<std::string> figures = game.RunValues("figure");
    EXPECT_EQ(results[0]["figure"], figures[0]);
    EXPECT_EQ(results[1]["figure"], figures[1]);
    EXPECT_TRUE(results[2]["figure"].is_null());
    EXPECT_EQ(results[2]["reason"], "the game run was interrupted");
    EXPECT_FALSE(test::Exists(game.SystemDir() + kLaunchScriptName));
    EXPECT_FALSE(test::Exists(game.StuffDir() + "MaxDetail.ini"));
}

TEST_F(EndToEnd, MissingStuffFolderStartsNothing) {
    Open({3}, {0});
    // Removed only after Open, so the window has found the game and offers the start button; the
    // missing folder is then met at the start of the run.
    test::RemoveTree(game.StuffDir());
    Click(ui::kIdRzButton2);
    // Asks for a second status as well as an uncovered window, because the window might be
    // uncovered before the start has been handled.
    ASSERT_TRUE(sys::PumpMessagesUntil([this] { Note(); return statuses.size() >= 2 && !Covered(); }, 30000));
    EXPECT_EQ(Status(), MissingFolderText(game.StuffDir()));
    EXPECT_TRUE(game.RunRecord().empty());
}

TEST_F(EndToEnd, MissingCustomConfigurationShowsTheMessageAndStartsNothing) {
    // Chooses the "Custom" detail with a configuration file that does not exist.
    Open({3}, {0}, false, "Custom", game.Root() + "nowhere.ini");
    Click(ui::kIdRzButton2);
    ASSERT_TRUE(sys::PumpMessagesUntil([this] { return !services.messageBox.texts.empty() && !Covered(); }, 30000));
    EXPECT_EQ(services.messageBox.texts, (std::vector<std::string>{kMessageCustomIniNotFound}));
    EXPECT_TRUE(game.RunRecord().empty());
    // The check for the custom file must come before the launch script is written, so no batch
    // file may be left in the System folder.
    EXPECT_FALSE(test::Exists(game.SystemDir() + "framewright.bat"));
    // Unlike the missing folder above, this fault is told in the message box alone and the status
    // stays as it was before the click.
    EXPECT_EQ(Status(), kStatusFound);
}

}  // namespace
}  // namespace fw
