// What one benchmark measured, gathered while it runs: the choices it ran with and, for each
// pass, what the game logged for each ticked demo. The report, the run record written beside it
// and the command line's summary are all made from it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/Demos.h"
#include "game/Resolutions.h"
#include "sys/Clock.h"
#include "sys/SystemFacts.h"

namespace fw::record {

// One ticked demo in one pass.
struct DemoResult {
    size_t demo = 0;                    // index in kDemos
    std::optional<std::string> figure;  // the figure line exactly as the game logged it
    std::string reason;                 // why there is no figure, in words; empty with one
    std::optional<std::string> rates;   // the line above the figure: the game's "min / avg / max fps"
};

struct Pass {
    size_t resolution = 0;  // index in kResolutions: the pass that was started
    sys::LocalTime start;   // when its batch was started
    sys::LocalTime end;     // when its results were read
    std::vector<DemoResult> results;  // the ticked built-in demos, in list order
};

// The choices as the window showed them when the benchmark started.
struct Choices {
    std::string renderer;       // the render list's text, e.g. "Software (CPU bench)"
    std::string detail;         // the detail group's item, e.g. "Maximum Details"
    std::string customIniPath;  // the custom configuration file; empty unless that level is chosen
    std::string botCount;
    DemoTicks demos{};
    ResolutionTicks resolutions{};
    std::string qualityLabel;  // the detail level's name in the report ("High Quality"), once its files are ready
};

struct Benchmark {
    sys::LocalTime started;
    sys::LocalTime ended;
    Choices choices;
    std::vector<Pass> passes;  // the passes whose results were read, in order
    std::optional<Pass> running;  // the pass whose game runs were started and are not read yet
    std::string stopped;       // why it stopped before its last pass, in words; empty if it did not
    // For its report, when it stopped after it had begun its passes: the cause alone, without
    // the status's words around it.
    std::string stopCause;
    std::vector<std::string> notes;  // problems that did not stop it, each once, in the order they arose
    std::string startStamp;          // its start as the user's date and time formats write it

    // What it ran on, read when it started.
    sys::SystemFacts system;
    std::string gameFolder;                  // the game's root folder
    std::optional<std::string> gameVersion;  // the game executable's file version, if it has one
};

}  // namespace fw::record
