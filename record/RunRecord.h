// A run record: what is written beside the report as JSON (and CSV) and read back to compare
// runs. It holds the choices, the machine, the game and every pass's figures of one or more
// benchmarks. Texts are UTF-8, times ISO 8601 texts with their offset, as in the file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sys/SystemFacts.h"

namespace fw::record {

inline constexpr const char* kRecordFormat = "framewright-run";
inline constexpr int kRecordVersion = 1;  // the newest format this program reads and writes

// How a record's benchmarks ended, in the record's words.
inline constexpr const char* kOutcomeComplete = "complete";        // every ticked demo has a figure
inline constexpr const char* kOutcomeIncomplete = "incomplete";    // some have none
inline constexpr const char* kOutcomeStopped = "stopped";          // a benchmark ended before its last pass
inline constexpr const char* kOutcomeInterrupted = "interrupted";  // the command line was stopped by the user

inline constexpr const char* kKindBotmatch = "botmatch";
inline constexpr const char* kKindFlyby = "flyby";

struct Settings {
    std::string renderer;                  // as the render list shows it
    std::string detail;                    // the detail group's item
    std::optional<std::string> customIni;  // the custom configuration file, with that detail level
    std::optional<int> botCount;
    std::vector<std::string> demos;        // ticked demos' captions
    std::vector<std::string> resolutions;  // ticked resolutions, "1024x768"
};

struct Result {
    std::string demo;  // the caption, e.g. "Botmatch - Rankin"
    std::string map;
    std::string kind;                    // kKindBotmatch or kKindFlyby
    std::optional<std::string> figure;   // the game's figure line, exactly
    std::optional<double> fps;           // the game's average frame rate, where its lines give one
    std::optional<double> minFps;        // its lowest and highest frame rate, where they give them
    std::optional<double> maxFps;
    std::optional<double> score;         // the game's score ("Score = 54.300000")
    std::optional<std::string> reason;   // why there is no figure
};

struct PassRecord {
    std::string resolution;  // "1024x768"
    int width = 0;
    int height = 0;
    std::string start;
    std::string end;
    double seconds = 0;
    std::vector<Result> results;
};

struct Run {
    std::string started;
    std::string ended;
    std::optional<std::string> stopped;  // why it ended before its last pass
    std::vector<PassRecord> passes;
};

// What the command line asked of its repeats, and what they reached.
struct Repeats {
    int repeat = 1;                    // --repeat
    std::optional<int> maxRepeat;      // --max-repeat
    std::optional<double> maxRsd;      // --max-rsd, in percent; with maxRepeat
    std::optional<bool> targetMet;     // whether every spread ended at or below maxRsd
    std::optional<double> widestRsd;   // the widest relative spread at the end, in percent
    std::optional<std::string> widest; // where: "Flyby - Rankin at 1024x768"
};

struct RunRecord {
    std::string toolName;
    std::string toolVersion;
    std::string started;
    std::string ended;
    std::string outcome;
    Settings settings;
    sys::SystemFacts system;
    std::optional<std::string> gameFolder;
    std::optional<std::string> gameVersion;
    std::optional<Repeats> repeats;  // the command line's; none from the window
    std::vector<Run> runs;
};

}  // namespace fw::record
