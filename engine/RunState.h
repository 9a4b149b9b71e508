// The engine's own state of the benchmark that runs (or ran last): its game's folders, the chosen
// configuration set, its counters and its start. What it measured is its record
// (record/Benchmark.h). Texts are 8-bit; folder texts end with a backslash.
#pragma once

#include <optional>
#include <string>

#include "game/GameFiles.h"
#include "sys/Clock.h"
#include "sys/IniFile.h"

namespace fw {

struct RunState {
    GameFolders game;  // the plan's game, its folders derived once

    std::optional<sys::IniFile> GameIni;  // absent until the configuration set is prepared
    std::optional<sys::IniFile> UserIni;
    std::string IniArg;        // "ini=..." argument of the chosen set
    std::string UserIniArg;    // "Userini=..." argument of the chosen set
    std::string RendererName;  // "Direct3D", "OpenGL" or "Software"

    int ResolutionCount = 0;  // ticked resolutions
    int DemoCount = 0;        // demos to run per pass
    int PassesDone = 0;       // pass ends handled

    std::string CurrentResolution;  // the width read back after a pass

    std::optional<sys::LocalTime> StartTime;  // none until a benchmark start
    std::string StartTimeText;  // start time for the report's file name (":" replaced by "_")
};

}  // namespace fw
