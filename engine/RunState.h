// The state of the benchmark that runs (or ran last): its folders, the chosen configuration set,
// its counters and flags, and the report being built. Texts are 8-bit; folder texts end with a
// backslash.
#pragma once

#include <optional>
#include <string>

#include "sys/Clock.h"
#include "sys/IniFile.h"
#include "sys/TextLines.h"

namespace fw {

struct RunState {
    std::string GameDir;    // the game's root folder
    std::string SystemDir;  // GameDir + "System\"
    std::string StuffDir;   // GameDir + "Benchmark\Stuff\"

    std::optional<sys::IniFile> GameIni;  // absent until the configuration set is prepared
    std::optional<sys::IniFile> UserIni;
    std::string IniArg;        // "ini=..." argument of the chosen set
    std::string UserIniArg;    // "Userini=..." argument of the chosen set
    std::string QualityLabel;  // the detail level's name in the report
    std::string RendererName;  // "Direct3D", "OpenGL" or "Software"

    int ResolutionCount = 0;  // ticked resolutions
    int DemoCount = 0;        // demos to run per pass
    int PassesDone = 0;       // pass ends handled

    bool SetupFailed = false;      // the configuration set could not be prepared at the start
    bool CancelRequested = false;  // the user asked to cancel
    bool LogsCleared = false;      // the game's logs were cleared

    std::string CurrentResolution;  // the width read back after a pass

    std::optional<sys::LocalTime> StartTime;  // none until a benchmark start
    std::string StartTimeText;  // start time for the report's file name (":" replaced by "_")
    std::string StartStamp;     // date and time for the report

    sys::TextLines ReportLines;  // from StartReport on, the report
};

}  // namespace fw
