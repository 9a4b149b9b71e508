// The "Benchmark !" command: what it writes before the first pass.
#pragma once

#include <string>

namespace fw {

// The exec scripts; their names are joined to the Stuff folder with a separator of their own.
inline constexpr const char* kBotmatchExecName = "\\botmatchexec.txt";
inline constexpr const char* kFlybyExecName = "\\flybyexec.txt";
inline constexpr const char* kBotmatchExecText = "showhud\r\nship\r\nstat fps\r\n";
inline constexpr const char* kFlybyExecText = "causeevent flyby\r\nship\r\n";

inline constexpr const char* kCustomDemoMissing = "The Custom Demo file NOT Exists!";

inline constexpr unsigned kPauseAfterSetup = 1000;

// Status text when a folder the benchmark writes into is missing.
std::string MissingFolderText(const std::string& folder);

}  // namespace fw
