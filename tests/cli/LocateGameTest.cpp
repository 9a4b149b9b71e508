// Where "framewright run" finds the game, through the real console program under Wine, on a
// prefix of its own: D: and E: are the fixed drives, C: counts as a network drive and F: as an
// optical one (drives-setup.sh). The game's registry entry is set through the real registry.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "ProgramRunner.h"
#include "support/StandInGame.h"
#include "support/TestSupport.h"
#include "sys/Files.h"

namespace fw {
namespace {

constexpr const char* kGame = "D:\\Games\\UT2004\\";
constexpr const char* kRun = "run --demos botmatch-rankin --resolutions 800x600";

// The stand-in installed as a game at `root`, as the game's installer lays it out.
void InstallGame(const std::string& root) {
    for (const char* folder : {"System", "Benchmark\\Stuff", "Benchmark\\Results"}) test::MakeDirs(root + folder);
    ASSERT_TRUE(sys::CopyFileReplacing(test::StandInExecutable(), root + "System\\UT2004.exe"));
    test::WriteBytes(root + "Benchmark\\standin.ini", "[StandIn]\r\nRunTimeMs=0\r\nFigure=61.5\r\n");
}

void RegisterGame(const std::string& command) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, "UT2004.Link\\Shell\\open\\command", 0, nullptr, 0, KEY_WRITE,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                   static_cast<DWORD>(command.size() + 1));
    RegCloseKey(key);
}

TEST(RunFindsTheGame, InTheOrderOptionSettingsRegistryDrives) {
    struct Case {
        const char* name;
        std::string option;      // the --game value; empty: none
        std::string stored;      // the settings file's game path; empty: no settings file
        std::string registered;  // the registry entry's command; empty: none
        bool onDrive;            // the game is installed at D:\Games\UT2004
        unsigned long exitCode;
        std::string out;  // what the output starts with
        std::string err;  // exactly
    };
    const std::string settings = "%SETTINGS%";  // stands for the settings file's path
    const Case cases[] = {
        {"the option", kGame, "", "", true, 0, "Game: D:\\Games\\UT2004\\ (from --game)\nRun 1 of 1\n", ""},
        {"an option that names no game", "D:\\Nowhere", "D:\\Games\\UT2004\\System\\UT2004.exe", "", true, 3, "",
         "Nothing was started: D:\\Nowhere is not the game (its System\\UT2004.exe or its folder).\n"},
        {"the settings file", "", "D:\\Games\\UT2004\\System\\UT2004.exe", "", true, 0,
         "Game: D:\\Games\\UT2004\\ (as stored in " + settings + ")\nRun 1 of 1\n", ""},
        {"a stored path that names no game, then the registry", "", "D:\\Moved\\System\\UT2004.exe",
         "D:\\Games\\UT2004\\System\\UT2004.exe \"%1\"", true, 0,
         "The game stored in " + settings + " is not at D:\\Moved\\System\\UT2004.exe; looking further.\n"
         "Game: D:\\Games\\UT2004\\ (from its registry entry)\nRun 1 of 1\n",
         ""},
        {"the registry, as the game registers itself", "", "", "\"D:\\Games\\UT2004\\System\\UT2004.exe\" \"%1\"", true,
         0, "Game: D:\\Games\\UT2004\\ (from its registry entry)\nRun 1 of 1\n", ""},
        {"a registry entry that names no game, then the drives", "", "", "D:\\Old\\System\\UT2004.exe \"%1\"", true, 0,
         "The game's registry entry names D:\\Old\\System\\UT2004.exe, which is not the game; looking further.\n"
         "Looking for the game...\nGame: D:\\Games\\UT2004\\ (found on the fixed drives)\nRun 1 of 1\n",
         ""},
        {"the fixed drives", "", "", "", true, 0,
         "Looking for the game...\nGame: D:\\Games\\UT2004\\ (found on the fixed drives)\nRun 1 of 1\n", ""},
        {"nowhere", "", "", "", false, 3, "Looking for the game...\n", "Nothing was started: the game was not found.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::RemoveTree("D:\\Games");
        RegDeleteTreeA(HKEY_CLASSES_ROOT, "UT2004.Link");
        if (c.onDrive) InstallGame(kGame);
        if (!c.registered.empty()) RegisterGame(c.registered);
        const test::InstalledPrograms programs;
        const std::string settingsPath = programs.folder / "Framewright.ini";
        if (!c.stored.empty()) test::WriteBytes(settingsPath, "[ExePath]\r\nPath=" + c.stored + "\r\n");

        const test::Finished f =
            programs.TypedAtCmd(std::string(kRun) + (c.option.empty() ? "" : " --game " + c.option), 120000);

        std::string out = c.out;
        for (size_t at = out.find(settings); at != std::string::npos; at = out.find(settings)) {
            out.replace(at, settings.size(), settingsPath);
        }
        EXPECT_EQ(f.exitCode, c.exitCode) << f.out << f.err;
        EXPECT_EQ(f.out.substr(0, out.size()), out) << f.out;
        EXPECT_EQ(f.err, c.err);
        if (!c.stored.empty()) {
            EXPECT_EQ(test::ReadBytes(settingsPath), "[ExePath]\r\nPath=" + c.stored + "\r\n") << "never written";
        }
    }
    test::RemoveTree("D:\\Games");
    RegDeleteTreeA(HKEY_CLASSES_ROOT, "UT2004.Link");
}

}  // namespace
}  // namespace fw
