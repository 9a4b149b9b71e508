// The game's installation as the tool relies on it: the folders and files below its root folder,
// its program, its logs, its registry entry, and the files the tool writes among them. Folder
// texts end with a backslash; a name is joined to the folder above it without a separator.
#pragma once

#include <cstring>
#include <string>

namespace fw {

// The game's program in its System folder. The registry entry spells it so (letter case counts
// there); the file system ignores letter case.
inline constexpr const char* kGameProgramName = "UT2004.exe";

inline constexpr const char* kSystemSubdir = "System\\";
inline constexpr const char* kStuffSubdir = "Benchmark\\Stuff\\";
inline constexpr const char* kResultsSubdir = "Benchmark\\Results\\";

// The logs the game writes during its benchmark runs.
inline constexpr const char* kFrameRateLogName = "Benchmark\\lowframerate.log";
inline constexpr const char* kBenchmarkLogName = "Benchmark\\benchmark.log";

// The game's own configuration files in its System folder.
inline constexpr const char* kGameIniName = "UT2004.ini";
inline constexpr const char* kUserIniName = "User.ini";
// The entries of the game's configuration that hold the resolution a run takes.
inline constexpr const char* kViewportSection = "WinDrv.WindowsClient";
inline constexpr const char* kViewportXKey = "FullscreenViewportX";
inline constexpr const char* kViewportYKey = "FullscreenViewportY";

// The game's registry entry: the default value below HKEY_CLASSES_ROOT holds its command line.
inline constexpr const char* kGameCommandKey = "\\UT2004.Link\\Shell\\open\\command";

// The launch script the tool writes into the System folder and runs there.
inline constexpr const char* kLaunchScriptName = "framewright.bat";

// The exec scripts the tool writes into the Stuff folder. They are joined to it with a separator
// of their own ("...\Stuff\\botmatchexec.txt"), which the file system reads as one.
inline constexpr const char* kBotmatchExecFile = "botmatchexec.txt";
inline constexpr const char* kFlybyExecFile = "flybyexec.txt";
inline std::string ExecScriptPath(const std::string& stuffDir, const char* file) { return stuffDir + "\\" + file; }

// The configuration files the tool writes into the Stuff folder.
inline constexpr const char* kMaxDetailIni = "MaxDetail.ini";
inline constexpr const char* kMinDetailIni = "MinDetail.ini";
inline constexpr const char* kMaxDetailUserIni = "MaxDetailUser.ini";
inline constexpr const char* kMinDetailUserIni = "MinDetailUser.ini";
inline constexpr const char* kCustomIni = "CustomIni.ini";

// The game's folders below its root.
struct GameFolders {
    std::string root;    // GameDir
    std::string system;  // root + "System\"
    std::string stuff;   // root + "Benchmark\Stuff\"
};
inline GameFolders FoldersOfGame(const std::string& root) {
    return {root, root + kSystemSubdir, root + kStuffSubdir};
}

// The game's root from the path of its program: all but "System\UT2004.exe" at its end (nothing
// when the path is not longer than that). The names are not looked at.
inline std::string GameRootOfProgram(const std::string& programPath) {
    const size_t tail = std::strlen(kSystemSubdir) + std::strlen(kGameProgramName);
    return programPath.size() > tail ? programPath.substr(0, programPath.size() - tail) : std::string();
}

}  // namespace fw
