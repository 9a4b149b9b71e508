// The main window's own state beside its controls: the game it found and its folders, the fixed
// drives to search, the settings file and the registry, and the bots of its benchmarks. Lives as
// long as the window. Texts are 8-bit; folder texts end with a backslash. What a running
// benchmark holds is the engine's (engine/RunState.h).
#pragma once

#include <optional>
#include <string>

#include "game/GameFiles.h"
#include "sys/IniFile.h"
#include "sys/Registry.h"

namespace fw {

struct BenchState {
    GameFolders Game;         // the game's root folder and the folders below it
    std::string FoundName;    // file name of the located game executable
    std::string FoundFolder;  // its folder
    std::string FixedDrives;  // ";"-separated roots of the fixed drives

    std::optional<sys::IniFile> SettingsIni;  // the tool's settings file, from start-up on
    sys::Registry* Registry = nullptr;         // for the game's registry entry, from start-up on

    std::string BotCount;  // "32" from start-up on
};

}  // namespace fw
