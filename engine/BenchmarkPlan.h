// What one benchmark runs: the demos and resolutions, the renderer and detail level, the game and
// where its report goes. The window makes it from its controls, the command line from its
// options; the engine reads nothing else of either.
#pragma once

#include <string>

#include "game/Demos.h"
#include "game/Resolutions.h"

namespace fw {

struct BenchmarkPlan {
    DemoTicks demos{};
    ResolutionTicks resolutions{};
    // The custom demo: run after the ticked ones when its path is given and ticked. A path that
    // does not exist is dropped at the start (the engine says so).
    std::string customDemoPath;
    bool customDemoTicked = false;

    int renderer = -1;           // in kRenderers; -1: none chosen
    int detail = -1;             // in kDetailLevels; -1: none chosen
    std::string customIniPath;   // the user's configuration file, for the custom detail level
    std::string botCount = "32";  // on the botmatch command lines

    std::string gameDir;        // the game's root folder, ending in a backslash
    std::string resultsFolder;  // chosen by the user; empty: the game's Benchmark\Results

    unsigned demoSecondsLimit = 0;  // each game run is ended after this long; 0: no limit
    bool writeRunRecord = true;     // the record beside the report (the command line writes its own)
};

}  // namespace fw
