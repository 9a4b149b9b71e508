// The "Benchmark !" command: what it writes before the first pass.
#pragma once

#include <string>

namespace fw {

// What the exec scripts hold: the game's console commands for each kind of demo.
inline constexpr const char* kBotmatchExecText = "showhud\r\nship\r\nstat fps\r\n";
inline constexpr const char* kFlybyExecText = "causeevent flyby\r\nship\r\n";

inline constexpr const char* kCustomDemoMissing = "The Custom Demo file NOT Exists!";

inline constexpr unsigned kPauseAfterSetup = 1000;

// Removes what benchmarks write into the game's folders (launch script, exec scripts, the
// built-in configuration files), those that are there; a file in use stays. Nothing when either
// folder is empty: no game is known, and nothing in the working folder is looked at.
void RemoveGeneratedFiles(const std::string& systemDir, const std::string& stuffDir);

// Status texts when a folder the benchmark writes into, or the game's program, is missing.
std::string MissingFolderText(const std::string& folder);
std::string MissingProgramText(const std::string& program);
std::string NoShortNameText(const std::string& folder);
std::string ProgramTooLongText(const std::string& program);

}  // namespace fw
