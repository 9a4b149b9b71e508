// Reading the game's frame-rate log after a pass into the report, and clearing the game's logs.
//
// The game leaves one block per demo run in its frame-rate log: the map's name on the first
// line, the frame-rate figure two lines below it. A botmatch and a flyby on one map share the
// map name; they stay apart because a used map line is overwritten by its caption, so the next
// lookup finds the later block.
#pragma once

#include <string>
#include <string_view>

#include <vector>

#include "app/Demos.h"
#include "record/Benchmark.h"
#include "sys/TextLines.h"

namespace fw {

// Below GameDir, joined without adding a separator.
inline constexpr const char* kFrameRateLogName = "Benchmark\\lowframerate.log";
inline constexpr const char* kBenchmarkLogName = "Benchmark\\benchmark.log";

inline constexpr const char* kFigureSuffix = " FPS<br><br>";
inline constexpr const char* kPassEndLine = "<hr><br>";
// Stands in for the figure when the game logged nothing usable for a ticked demo.
inline constexpr const char* kNoResultLine = "No result logged by the game<br><br>";
inline constexpr const char* kNoResultReason = "no result logged by the game";

// Appends each ticked demo's caption and figure line to `report`, then the pass's closing line.
// `logLines` are the frame-rate log's lines; each used map line is replaced by its caption.
// Returns what was found for each ticked demo, in list order.
std::vector<record::DemoResult> AppendPassResults(sys::TextLines& logLines, const DemoTicks& ticked,
                                                  sys::TextLines& report);

// The game's text made safe to place in the page: & < > " become entities.
std::string EscapeHtml(std::string_view text);

}  // namespace fw
