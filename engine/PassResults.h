// A pass's figures, read from the game's frame-rate log once the pass's batch has ended: each
// ticked demo's from its own game run's part of the log, or why it has none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Demos.h"
#include "record/Benchmark.h"
#include "sys/ProcessLauncher.h"
#include "sys/TextLines.h"

namespace fw {

// What the reading of one pass goes by.
struct PassLog {
    std::string gameDir;  // the game's root folder: its log is below it
    DemoTicks ticked{};
    bool customRan = false;  // the launch script's last line ran the custom demo
    // The pass's game runs as the launcher saw them, and whether it could see them at all
    // (without, the whole log is read).
    std::vector<sys::ProcessLauncher::Child> runs;
    bool runsKnown = false;
    sys::TextLines script;        // the launch script the pass ran
    std::uint64_t logOffset = 0;  // the log's size when the pass began: only what follows is its
    unsigned limitSeconds = 0;    // the time limit a run may have been ended at
    bool cutShort = false;        // the batch was ended before its last line
};

struct PassReading {
    std::vector<record::DemoResult> results;  // the ticked demos, in list order
    int runsEnded = 0;        // at the time limit
    int runsCrashed = 0;
    int demosNotStarted = 0;  // whose game did not start
    std::vector<std::string> notes;  // problems that did not stop the pass, in the order they arose
    bool logUnread = false;   // the log is there but could not be read
    bool logKept = false;     // the log could not be deleted after it was read
};

// Reads the pass's figures and deletes the log, so that the next pass starts with none.
PassReading ReadPassLog(const PassLog& pass);

// The map of the demo on `line` of the launch script (the ticked demos in list order, then the
// custom demo, whose map is not known: none).
const char* MapOfLine(std::size_t line, const DemoTicks& ticked);

// Runs whose part ends with the next run's start (their end was noted after the next had begun
// to write) give those bytes to the next run, cut where the next run's block begins. `passLog`
// holds the log from `offset` on. False where a cut cannot be found: the parts are then to be
// read as one.
bool CutWhereTheNextBegan(std::vector<sys::ProcessLauncher::Child>& runs,
                          const std::vector<std::optional<std::size_t>>& runOfLine, std::string_view passLog,
                          std::uint64_t offset, const DemoTicks& ticked);

}  // namespace fw
