// The resolution passes: their texts, and the messages that end a benchmark which cannot go on.
#pragma once

#include <string>

namespace fw {

inline constexpr const char* kViewportSection = "WinDrv.WindowsClient";
inline constexpr const char* kViewportXKey = "FullscreenViewportX";
inline constexpr const char* kViewportYKey = "FullscreenViewportY";

// Pauses of the run chain, in milliseconds.
inline constexpr unsigned kPauseBeforeRun = 1000;
inline constexpr unsigned kPauseAfterPass = 5000;
inline constexpr unsigned kPauseBeforeNextPass = 1000;

// Status texts of a benchmark that had to stop.
std::string StoppedText(const std::string& cause);
std::string UnknownWidthText(const std::string& width, const std::string& iniPath);
std::string NoResolutionLeftText(const std::string& width, int passesLeft);

}  // namespace fw
