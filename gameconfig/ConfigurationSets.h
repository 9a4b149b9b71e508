// The detail-level configuration sets: which game and player configuration files a benchmark
// uses, the command-line arguments that name them, and the messages of the step that writes
// the built-in templates into the game's Stuff folder (TForm1::PrepareConfigurationSet).
#pragma once

#include <optional>
#include <string>

#include "game/GameFiles.h"
#include "sys/Status.h"
#include "sys/TextLines.h"

namespace fw {

// Message box texts of the configuration step.
inline constexpr const char* kMessageCustomIniNotFound = "The Custom Ini File path not found !";
inline constexpr const char* kMessageNoDetailLevel =
    "No detail level is chosen. Please choose one under \"Detail Level\" and start the benchmark again.";
inline constexpr const char* kMessageConfigNotWritten =
    "The benchmark cannot start: a configuration file could not be written.";
inline constexpr const char* kMessageConfigNotWrittenHint =
    "Please check that the game's Benchmark\\Stuff folder exists and can be written.";
inline constexpr const char* kMessageConfigHeld =
    "The benchmark cannot start: a configuration file is held by another program.";
inline constexpr const char* kMessageConfigHeldHint =
    "Another program (a virus scanner, say) kept the file open for longer than a second. Please start the "
    "benchmark again in a moment, or close that program first.";
inline constexpr const char* kMessageCustomIniNotCopied =
    "The benchmark cannot start: the custom configuration file could not be copied for the game.";

struct ConfigurationSet {
    std::string QualityLabel;  // the detail level's name in the report
    std::string IniArg;        // "ini=..." relative to the game's System folder
    std::string UserIniArg;    // "Userini=..."
    std::string GameIniPath;   // the files the passes write the resolution into
    std::string UserIniPath;
};

// The set of a detail level (its index in the detail group); none for an index outside 0..3.
// Folders end in a backslash.
std::optional<ConfigurationSet> ConfigurationSetFor(int detailIndex, const std::string& stuffDir,
                                                    const std::string& systemDir);

// The message shown when a configuration file cannot be written: what failed, the file and the
// system's reason, and what to check.
std::string ConfigNotWrittenMessage(const std::string& path, const sys::Status& failure);
// The same when the custom configuration file cannot be copied; the failure names both files.
std::string CustomIniNotCopiedMessage(const sys::Status& failure);

}  // namespace fw

namespace fw {

// A configuration file that could not be written.
struct ConfigWriteFailure {
    std::string path;
    sys::Status status;
};

// Writes the two game templates into the Stuff folder (every start), and each player template
// only when its file is missing, so that later starts reuse it as it is. Stops at the first
// file that cannot be written.
std::optional<ConfigWriteFailure> WriteTemplateFiles(const std::string& stuffDir, const sys::TextLines& maxGame,
                                                     const sys::TextLines& minGame, const sys::TextLines& maxUser,
                                                     const sys::TextLines& minUser);

}  // namespace fw
