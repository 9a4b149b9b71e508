// The start of a benchmark ("Benchmark !", the run verb): the exec scripts it writes before the
// first pass, and the texts of a start that cannot go on.
#pragma once

#include <string>

namespace fw {

// What the exec scripts hold: the game's console commands for each kind of demo.
inline constexpr const char* kBotmatchExecText = "showhud\r\nship\r\nstat fps\r\n";
inline constexpr const char* kFlybyExecText = "causeevent flyby\r\nship\r\n";

inline constexpr const char* kCustomDemoMissing = "The Custom Demo file NOT Exists!";

// Status texts when a folder the benchmark writes into, or the game's program, is missing.
std::string MissingFolderText(const std::string& folder);
std::string MissingProgramText(const std::string& program);
std::string NoShortNameText(const std::string& folder);
std::string ProgramTooLongText(const std::string& program);

}  // namespace fw
