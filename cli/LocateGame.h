// Where the run verb finds the game, in this order: the --game option; the path stored in
// Framewright.ini beside the program; the game's registry entry; a search of the fixed drives.
// A place that does not hold the game is told with its path, and the next one is tried, except
// --game, which the user chose: that one is final.
#pragma once

#include <optional>
#include <string>

#include "cli/CommandLine.h"

namespace fw::cli {

struct LocatedGame {
    std::string gameDir;  // the game's root folder, ending in a backslash
    std::string source;   // how it was found, for the "Game:" line: "from --game", ...
};

// `given`: what --game names (empty: none); `storedPath`: the game's program as the settings
// file stores it (empty: none), from `settingsPath`. Prints what it tries and passes over.
// Nothing when the game was not found; what went wrong has been told then.
std::optional<LocatedGame> LocateGame(const std::string& given, const std::string& storedPath,
                                      const std::string& settingsPath, sys::Services& services, Environment& environment);

// The "Game:" line: "Game: C:\UT2004Demo\ (from --game)".
std::string GameLine(const LocatedGame& game);

// Texts of what it tells.
std::string GameNotFoundText(const std::string& given);
std::string GameTooLongText(const std::string& given, size_t programLength);
inline constexpr const char* kGameNotFoundText = "Nothing was started: the game was not found.";
inline constexpr const char* kLookingForGameText = "Looking for the game...";
std::string StoredGameMissingText(const std::string& stored, const std::string& settingsPath);
std::string RegisteredGameMissingText(const std::string& registered);

}  // namespace fw::cli
