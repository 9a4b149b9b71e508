// The "run" verb's options, and how their words become a benchmark's plan: demo and resolution
// names, detail levels and renderers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/BenchmarkPlan.h"

namespace fw::cli {

struct RunOptions {
    std::string demos = "all";
    std::string customDemo;
    std::string resolutions = "1024x768";
    std::string detail = "maximum";
    std::string renderer = "direct3d";
    std::string game;     // the executable or the game's folder; empty: as the window finds it
    std::string results;  // empty: the game's Benchmark\Results
    std::string figures;  // a file for the figures in lines for programs (RunFigures.h); empty: none
    int repeat = 1;
    std::optional<int> maxRepeat;
    double maxRsd = 3.5;                   // percent
    bool maxRsdGiven = false;              // a target of no use without maxRepeat
    bool strictRsd = false;                // a missed target ends with kExitSomeNoFigure
    std::optional<unsigned> demoLimit;     // seconds; 0: none
    bool open = false;
};

// A demo's name on the command line, made from its caption: "Botmatch - Bridge of Fate" is
// "botmatch-bridge-of-fate".
std::string DemoOptionName(const char* caption);
// A resolution's name: "1024x768".
std::string ResolutionOptionName(std::size_t resolution);

// The words an option takes, from the tables: "640x480, 800x600, ...", "direct3d, opengl or
// software", "maximum, minimum, default or custom=PATH".
std::string ResolutionWords();
std::string RendererWords();
std::string DetailWords();

// The options' choices in the plan: every tick, the renderer and the detail level, the custom
// files and the results folder. The game and the limits are left as they are. Empty when they
// are usable, else what is wrong, naming the option and the value.
std::string ApplyRunOptions(const RunOptions& options, BenchmarkPlan& plan);

// The numbers as they were typed: read by ReadRunNumbers, so that a wrong one is told in words.
struct RunNumberTexts {
    std::optional<std::string> repeat, maxRepeat, maxRsd, demoLimit;
};
// Puts the numbers given into `options`; empty when they are usable, else what is wrong:
// `--repeat takes a whole number from 1 to 1000, not "abc"`.
std::string ReadRunNumbers(const RunNumberTexts& texts, RunOptions& options);

// A check of the numbers that depend on each other; empty when they are usable.
std::string CheckRepeats(const RunOptions& options);
inline constexpr const char* kMaxRsdAloneText =
    "--max-rsd needs --max-repeat: runs are added to reach a spread only up to --max-repeat, so without it the "
    "target would be ignored.";
inline constexpr const char* kStrictRsdAloneText = "--strict-rsd needs --max-repeat and a --max-rsd to hold runs to.";

}  // namespace fw::cli
