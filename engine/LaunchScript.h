// The launch script: one game command line per ticked demo, botmatch lines before flyby
// lines, the custom demo last. A pass writes it into the game's System folder and runs it.
#pragma once

#include <string>

#include "engine/BenchmarkPlan.h"
#include "game/Demos.h"
#include "sys/Status.h"
#include "sys/TextLines.h"

namespace fw {

struct LaunchScriptInputs {
    DemoTicks demoTicked{};             // by index in the demo list
    std::string customDemoPath;         // the custom demo box
    bool customDemoTicked = false;      // its tick
    std::string botCount;
    std::string iniArg;
    std::string userIniArg;
};

// The script's lines, in run order.
sys::TextLines LaunchScriptLines(const LaunchScriptInputs& in);

// The script of the plan's demos, with the chosen configuration set's arguments.
LaunchScriptInputs LaunchScriptInputsOf(const BenchmarkPlan& plan, const std::string& iniArg,
                                        const std::string& userIniArg);
// Writes the script into the game's System folder `systemDir`; `lines` gets what it holds.
sys::Status WriteLaunchScript(const std::string& systemDir, const LaunchScriptInputs& in, sys::TextLines& lines);

}  // namespace fw
