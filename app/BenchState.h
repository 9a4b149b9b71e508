// The main window's benchmark state: folders, the chosen configuration set, the counters and
// flags of the running benchmark, and the two working lists. Lives as long as the window.
// Texts are 8-bit; folder texts end with a backslash.
#pragma once

#include <optional>
#include <string>

#include "sys/Clock.h"
#include "sys/IniFile.h"
#include "sys/Registry.h"
#include "sys/TextLines.h"

namespace fw {

struct BenchState {
    std::string GameDir;      // the game's root folder
    std::string SystemDir;    // GameDir + "System\"
    std::string StuffDir;     // GameDir + "Benchmark\Stuff\"
    std::string FoundName;    // file name of the located game executable
    std::string FoundFolder;  // its folder
    std::string FixedDrives;  // ";"-separated roots of the fixed drives

    std::optional<sys::IniFile> SettingsIni;  // the tool's settings file, from start-up on
    sys::Registry* Registry = nullptr;         // for the game's registry entry, from start-up on

    std::optional<sys::IniFile> GameIni;  // absent until a benchmark start
    std::optional<sys::IniFile> UserIni;  // absent until a benchmark start
    std::string IniArg;                   // "ini=..." argument of the chosen set
    std::string UserIniArg;               // "Userini=..." argument of the chosen set
    std::string QualityLabel;             // the detail level's name in the report
    std::string RendererName;             // "Direct3D", "OpenGL" or "Software"
    int EngineLineIndex = 0;              // "[Engine.Engine]" in the maximum game template

    std::string BotCount;  // "32" from start-up on

    int ResolutionCount = 0;  // ticked resolutions
    int DemoCount = 0;        // demos to run per pass
    int PassesDone = 0;       // pass ends handled

    bool SetupFailed = false;      // the configuration set could not be prepared at the start
    bool CancelRequested = false;  // the user asked to cancel
    bool LogsCleared = false;      // the game's logs were cleared

    std::string CurrentResolution;  // the width read back after a pass

    std::optional<sys::LocalTime> StartTime;  // none until a benchmark start
    std::optional<sys::LocalTime> StartDate;
    std::string StartTimeText;  // start time for the report's file name (":" replaced by "_")
    std::string StartStamp;     // date and time for the report

    sys::TextLines ReportLines;  // from StartReport on, the report
    sys::TextLines WorkLines;
};

}  // namespace fw
