// The "run" verb: benchmarks with no window, through the same engine as the window's, repeated as
// asked; one run record for them all at the end.
#pragma once

#include "cli/CommandLine.h"
#include "cli/RunOptions.h"

namespace fw::cli {

// Texts of the verb's failures that are not the engine's own.
std::string MissingPathText(const char* option, const std::string& path);
std::string TooLongPathText(const char* option, const std::string& path);
std::string FileNotFolderText(const char* option, const std::string& path);
// Which of the three a path that cannot be used is (a folder is wanted, or a file).
std::string UnusablePathText(const char* option, const std::string& path, bool folder);
std::string FiguresNotSavedText(const std::string& reason);  // the system's words, with the path

int RunBenchmarks(const RunOptions& options, Environment& environment);

}  // namespace fw::cli
