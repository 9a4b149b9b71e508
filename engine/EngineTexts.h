// The engine's texts: its status lines, the messages that end a benchmark which cannot go on or
// that did not go as it should, and the report's lines of a stop and a note. Made in
// engine/PassChain.cpp, where the passes end.
#pragma once

#include <string>

namespace fw {

// Status texts of the passes, exactly as shown.
inline constexpr const char* kStatusSuccess = "The benchmarking is successfull !";
inline constexpr const char* kStatusInterrupted = "The benchmark interrupted by the user.";

// Status texts of a benchmark that had to stop, and the causes they give.
std::string StoppedText(const std::string& cause);
std::string UnknownWidthCause(const std::string& width, const std::string& iniPath);
std::string NoResolutionLeftCause(const std::string& width, int passesLeft);
// The game's folder went away during a pass (its drive was removed or disconnected).
std::string GameFolderGoneCause(const std::string& gameDir);

// Why a benchmark's record ends early when the window was closed while it ran.
inline constexpr const char* kWindowClosedText = "The window was closed during the benchmark.";

// Status texts at the end of a benchmark that did not go as it should.
std::string NoFiguresText(const std::string& gameProgram);
// What went wrong along a benchmark, for its end status: game runs ended at the time limit, runs
// that crashed, demos whose game did not start, and other demos without a figure.
struct RunTrouble {
    int runsEnded = 0;
    unsigned limitSeconds = 0;
    int runsCrashed = 0;
    int demosNotStarted = 0;
    int demosWithoutFigure = 0;  // for none of those reasons
    bool Any() const { return runsEnded + runsCrashed + demosNotStarted + demosWithoutFigure > 0; }
};
std::string NoFiguresEndedText(const RunTrouble& trouble);
std::string RunsEndedText(const RunTrouble& trouble);
// The same for runs ended at the time limit, runs that crashed, or both.
std::string NoFiguresEndedText(int runsEnded, unsigned limitSeconds, int runsCrashed = 0);
std::string RunsEndedText(int runsEnded, unsigned limitSeconds, int runsCrashed = 0);
inline constexpr const char* kNoFiguresLogUnreadText =
    "The benchmark ended without results: the frame-rate log could not be read; see the report.";
inline constexpr const char* kLogKeptText =
    "The benchmark ended, but the frame-rate log could not be deleted; see the report.";

}  // namespace fw
