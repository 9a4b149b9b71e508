// Reading the game's frame-rate log after a pass into each demo's result, and clearing the game's
// logs. The report shows the results (results/Report.h); nothing here is HTML.
//
// The game leaves one block per demo run in its frame-rate log: the map's name, its lowest,
// average and highest frame rate ("%f / %f / %f fps"), its score ("Score = %f") and a line on
// low frame times or an empty line. The report takes the line two below the map's as the
// figure, whatever it holds; the record takes that line and the one above it. A botmatch and a flyby on one map share the
// map name; they stay apart because a used map line is overwritten by its caption, so the next
// lookup finds the later block.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Demos.h"
#include "game/GameFiles.h"
#include "record/Benchmark.h"
#include "sys/TextLines.h"

namespace fw {

// Why a ticked demo has no figure when the game logged nothing usable for it.
inline constexpr const char* kNoResultReason = "no result logged by the game";

// A log is read after each pass; one this large is not the game's work and is not read.
inline constexpr std::uint64_t kMaxLogBytes = 64ull << 20;

// Why a demo has no figure, in words, as its record keeps it; the report shows the same.
std::string RunEndedAfter(unsigned limitSeconds);  // the game run was ended at the time limit
// The game run crashed; its exit code in hex ("0xC0000005") where it gave one.
std::string GameCrashed(std::optional<std::uint32_t> exitCode);
std::string LogNotRead(const std::string& why);    // the log could not be read at all
// The game never ran for the demo: its program could not be started or loaded.
inline constexpr const char* kDidNotStartReason = "the game did not start";
// The benchmark was ended (interrupted, its window closed) while the demo's game ran, or before
// the demo's line of the launch script was reached.
inline constexpr const char* kRunInterruptedReason = "the game run was interrupted";
inline constexpr const char* kNotRunReason = "the benchmark ended before this demo ran";

// Demos already known to have no figure this pass (their run was ended, the log unreadable),
// with why: they take no block of the log, so a later run of the same map keeps its own.
using KnownMissing = std::array<std::optional<std::string>, kDemoCount>;

// The lines each demo's own run added to the log, where the launcher could tell them apart.
using OwnLines = std::array<std::optional<sys::TextLines>, kDemoCount>;

// What was found for each ticked demo, in list order: its figure line and the line above it, or
// why it has none. `logLines` are the frame-rate log's lines; each used map line is replaced by
// its caption. A demo with lines of its own in `own` takes its block from those only, so a run
// that logged nothing cannot take the block of a later run of the same map. A demo that found
// no figure and has a reason in `noFigure` (its run crashed) takes that reason instead of the
// plain "no result".
std::vector<record::DemoResult> ReadDemoResults(sys::TextLines& logLines, const DemoTicks& ticked,
                                                const KnownMissing& missing, OwnLines* own = nullptr,
                                                const KnownMissing* noFigure = nullptr);

// Each ticked demo's own part of the pass's log, from where the log ended when each run of the
// launch script began and ended (`spans`, in script order: the ticked demos in list order, then
// the custom demo when it ran). `passLog` holds the log from `offset` on. None when the spans do
// not fit the launch script or the log (a run not seen, a log rewritten meanwhile).
struct RunSpan {
    std::uint64_t start;
    std::uint64_t end;
};
std::optional<OwnLines> SplitByRun(const std::string& passLog, std::uint64_t offset, const std::vector<RunSpan>& spans,
                                   const DemoTicks& ticked, bool customRan);

// A block holds at most this many lines (the older blocks three).
inline constexpr std::size_t kBlockLinesAtMost = 4;

// Where, in a game run's part of the log that ends with the start of the next run's, the next
// run's bytes begin: at the last whole line naming the next run's map, as each block begins with
// its map's name. None where that cannot be told: the part ends inside a line, or more lines
// follow that one than a block holds (it is this run's own block of the same map).
std::optional<std::size_t> NextRunsStart(std::string_view part, std::string_view nextMap);

// The demos whose game runs were ended, from the runs' places in the launch script (counted
// from 0): the launch script runs the ticked demos in list order, the custom demo last.
DemoTicks DemosOfRuns(const std::vector<std::size_t>& runs, const DemoTicks& ticked);

// Deletes the game's two logs below `gameDir`, those that are there; a deletion the system
// refuses is passed over.
void ClearGameLogs(const std::string& gameDir);

}  // namespace fw
