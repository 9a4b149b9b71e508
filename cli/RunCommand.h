// The "run" verb: benchmarks with no window, through the window's own start, passes, launch
// script, log reader and report, repeated as asked; one run record for them all at the end.
#pragma once

#include "cli/CommandLine.h"
#include "cli/RunOptions.h"

namespace fw::cli {

// Texts of the verb's failures that are not the window's own.
std::string GameNotFoundText(const std::string& given);
inline constexpr const char* kGameNotFoundText = "Nothing was started: the game was not found.";
std::string MissingPathText(const char* option, const std::string& path);
inline constexpr const char* kInterruptedText = "The benchmark was interrupted (Ctrl+C).";

int RunBenchmarks(const RunOptions& options, Environment& environment);

}  // namespace fw::cli
