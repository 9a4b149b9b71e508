// The window's own folder and its results folder named in letters the code page lacks, on a drive
// that keeps no short names (as Wine always makes one, the system's call is replaced): the
// settings file beside the program is read and written, the benchmark's report and record land
// in the results folder typed by its own name, and the 8-bit settings file tells, once, that it
// cannot keep that folder.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EndToEnd.h"
#include "app/Unit1.h"
#include "engine/BenchmarkStart.h"
#include "engine/EngineTexts.h"
#include "support/StandInGame.h"
#include "sys/MessageLoop.h"
#include "settings/SettingsFile.h"
#include "support/TestSupport.h"
#include "sys/CodePages.h"
#include "sys/Files.h"
#include "sys/FolderFiles.h"
#include "sys/Paths.h"
#include "ui/ControlIds.h"

namespace fw {
namespace {

TEST_F(EndToEnd, AProgramAndAResultsFolderWithoutShortNames) {
    test::NoShortNames none;
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\nFigure=57.31\r\n");
    const std::string program = services.exeFolder / u8"\u041F\u0440\u043E\u0433\u0440\u0430\u043C\u043C\u044B\\";
    const std::string results = program + u8"\u0418\u0442\u043E\u0433\u0438 \U0001F3AE\\";
    for (const std::string& folder : {program, results}) {
        ASSERT_TRUE(CreateDirectoryW(sys::WidePath(folder).c_str(), nullptr));
    }
    services.Get().exeFolder = program;
    const std::string settingsPath = program + "Framewright.ini";
    const std::string stored = SettingsText(game, {3}, {2});
    ASSERT_TRUE(sys::WriteFileReplacing(settingsPath, stored).ok());
    OpenOnTheSettingsFile();
    ASSERT_EQ(Status(), kStatusFound) << "the settings file beside the program named the game";

    // Typed into the results box by its own name, as the folder picker gives it.
    const std::wstring typed = sys::WidePath(results.substr(0, results.size() - 1));
    SendMessageW(Control(ui::kIdResultspathedit), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()));
    Click(ui::kIdRzButton2);
    ASSERT_TRUE(WaitForTheEnd()) << Status();
    EXPECT_EQ(statuses.back(), kStatusSuccess);
    ASSERT_EQ(services.shell.calls.size(), 1u);
    EXPECT_EQ(services.shell.calls[0].target, results + "result_14_35_07_.htm");
    std::vector<std::string> names;
    ASSERT_TRUE(sys::FilesInFolder(results, names).ok());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"result_14_35_07_.csv", "result_14_35_07_.htm", "result_14_35_07_.json"}));
    wchar_t shown[512] = {};
    GetWindowTextW(Control(ui::kIdResultspathedit), shown, 512);
    EXPECT_TRUE(typed == shown) << "the box shows the folder by its own name";

    // The close writes the settings file beside the program; the folder it cannot hold is told
    // once and its entry keeps the marker it held.
    PostMessageA(hwnd, WM_CLOSE, 0, 0);
    test::Pump();
    EXPECT_EQ(services.messageBox.texts, std::vector<std::string>{settings::kPathNotKeptMessage + results.substr(0, results.size() - 1) + "\n"});
    std::string kept;
    ASSERT_TRUE(sys::ReadWholeFile(settingsPath, kept).ok());
    EXPECT_EQ(test::FirstDifference(stored, kept), "");
}

// The game (an 8-bit program) in such a folder could not be given its own folder: the start says
// so and runs nothing.
class GameWithoutShortName : public EndToEnd {
protected:
    GameWithoutShortName() : EndToEnd(MadeGameFolder()) {}
    ~GameWithoutShortName() override { test::RemoveTree(Top()); }

    static std::string Top() { return sys::TempFolder() + "fw-noshort-" + std::to_string(GetCurrentProcessId()) + "\\"; }
    static std::string RealRoot() { return Top() + u8"\u0418\u0433\u0440\u044B\\"; }
    // Laid out while the short names are still there, by them (the stand-in's tools are 8-bit).
    static std::string MadeGameFolder() {
        CreateDirectoryW(sys::WidePath(Top()).c_str(), nullptr);
        CreateDirectoryW(sys::WidePath(RealRoot()).c_str(), nullptr);
        return sys::AnsiPath(RealRoot()).value_or(RealRoot());
    }
};

TEST_F(GameWithoutShortName, TheStartSaysSoAndRunsNothing) {
    const std::string stored = SettingsText(game, {3}, {0});
    const std::string byShortName = game.SystemDir() + "UT2004.exe";
    const std::string byOwnName = RealRoot() + "System\\UT2004.exe";
    ASSERT_NE(stored.find(byShortName), std::string::npos);
    test::WriteBytes(SettingsPath(), stored.substr(0, stored.find(byShortName)) + byOwnName +
                                         stored.substr(stored.find(byShortName) + byShortName.size()));
    test::NoShortNames none;
    OpenOnTheSettingsFile();
    ASSERT_EQ(Status(), kStatusFound);
    Click(ui::kIdRzButton2);
    ASSERT_TRUE(sys::PumpMessagesUntil([this] { Note(); return statuses.size() >= 2 && !Covered(); }, 30000));
    // Read wide: the status line names the folder by its own letters.
    wchar_t wide[1024] = {};
    GetWindowTextW(Control(ui::kIdLabel4), wide, 1024);
    const std::string status = sys::WideToUtf8(wide);
    EXPECT_EQ(status, NoShortNameText(RealRoot()));
    EXPECT_EQ(status,
              "Nothing was started: the folder " + RealRoot() +
                  " has a name the game cannot read (letters the system's code page lacks), and Windows keeps no short "
                  "name for it. Move the game to a folder named in the system's letters, or turn short names on for "
                  "its drive.");
    EXPECT_TRUE(game.RunRecord().empty());
}

}  // namespace
}  // namespace fw
