// The game's configuration for a benchmark: the detail level's set of files, with the chosen
// renderer written into the built-in templates, ready for the passes.
#pragma once

#include <optional>
#include <string>

#include "engine/BenchmarkPlan.h"
#include "game/GameFiles.h"
#include "sys/IniFile.h"

namespace fw {

struct PreparedConfiguration {
    bool ready = false;    // false: the start cannot go on, and `message` says why
    std::string message;   // for the user's message box; empty when ready
    // The set's texts and its two files' accessors, once the set is known (also when a file of
    // it could not be written).
    std::string qualityLabel;
    std::string iniArg;
    std::string userIniArg;
    std::optional<sys::IniFile> gameIni;
    std::optional<sys::IniFile> userIni;
    std::string rendererName;  // "Direct3D", "OpenGL" or "Software"; empty when none is chosen
};

// Picks the set of the plan's detail level, copies the user's own file for the custom level,
// and writes the built-in templates (the renderer applied) into the game's Stuff folder.
PreparedConfiguration PrepareConfiguration(const BenchmarkPlan& plan, const GameFolders& game);

}  // namespace fw
