// The "Benchmark !" command: what it writes before the first pass.
#pragma once

#include <string>

namespace fw {

// The exec scripts; their names are joined to the Stuff folder with a separator of their own.
inline constexpr const char* kBotmatchExecName = "\\botmatchexec.txt";
inline constexpr const char* kFlybyExecName = "\\flybyexec.txt";
inline constexpr const char* kBotmatchExecText = "showhud\r\nship\r\nstat fps\r\n";
inline constexpr const char* kFlybyExecText = "causeevent flyby\r\nship\r\n";

// The game's program in its System folder: a start without it could only fail in every pass.
inline constexpr const char* kGameProgramName = "UT2004.exe";

inline constexpr const char* kCustomDemoMissing = "The Custom Demo file NOT Exists!";

inline constexpr unsigned kPauseAfterSetup = 1000;

// Status texts when a folder the benchmark writes into, or the game's program, is missing.
std::string MissingFolderText(const std::string& folder);
std::string MissingProgramText(const std::string& program);

}  // namespace fw
