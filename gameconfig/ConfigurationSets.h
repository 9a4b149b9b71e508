// The detail-level configuration sets: which game and player configuration files a benchmark
// uses, the command-line arguments that name them, and the messages of the step that writes
// the built-in templates into the game's Stuff folder (TForm1::PrepareConfigurationSet).
#pragma once

#include <optional>
#include <string>

#include "sys/Status.h"

namespace fw {

// Message box texts of the configuration step.
inline constexpr const char* kMessageCustomIniNotFound = "The Custom Ini File path not found !";
inline constexpr const char* kMessageNoDetailLevel =
    "No detail level is chosen. Please choose one under \"Detail Level\" and start the benchmark again.";
inline constexpr const char* kMessageConfigNotWritten =
    "The benchmark cannot start: a configuration file could not be written.";
inline constexpr const char* kMessageConfigNotWrittenHint =
    "Please check that the game's Benchmark\\Stuff folder exists and can be written.";

// Files the step writes into the Stuff folder.
inline constexpr const char* kMaxDetailIni = "MaxDetail.ini";
inline constexpr const char* kMinDetailIni = "MinDetail.ini";
inline constexpr const char* kMaxDetailUserIni = "MaxDetailUser.ini";
inline constexpr const char* kMinDetailUserIni = "MinDetailUser.ini";
inline constexpr const char* kCustomIni = "CustomIni.ini";

// Detail levels by their index in detailgroup.
enum DetailLevel { kDetailMaximum = 0, kDetailMinimum = 1, kDetailGameDefault = 2, kDetailCustom = 3 };

struct ConfigurationSet {
    std::string QualityLabel;  // the detail level's name in the report
    std::string IniArg;        // "ini=..." relative to the game's System folder
    std::string UserIniArg;    // "Userini=..."
    std::string GameIniPath;   // the files the passes write the resolution into
    std::string UserIniPath;
};

// The set of a detail level; none for an index outside 0..3. Folders end in a backslash.
std::optional<ConfigurationSet> ConfigurationSetFor(int detailIndex, const std::string& stuffDir,
                                                    const std::string& systemDir);

// The message shown when a configuration file cannot be written: what failed, the file and the
// system's reason, and what to check.
std::string ConfigNotWrittenMessage(const std::string& path, const sys::Status& failure);

}  // namespace fw
