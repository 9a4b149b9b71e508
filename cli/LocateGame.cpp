/*
 * Tries up to four sources for the game and turns the first good one into its root folder plus a
 * phrase saying where it came from. Every candidate goes through discovery::GameProgramAt, and an
 * empty answer means that place does not hold the game. A wrong --game ends the search through
 * Tell, while a stale stored path or registry entry is only printed before the next source is
 * tried. The drive search comes last and borrows the shared fileSearch service, so its callbacks
 * are put back to null afterwards.
 */
#include "cli/LocateGame.h"

#include "discovery/GameLocation.h"
#include "game/GameFiles.h"
#include "text/Text.h"

namespace fw::cli {

namespace {

LocatedGame GameAt(const std::string& program, const std::string& source) {
    return {GameRootOfProgram(program), source};
}

// The last match of a search of every fixed drive, as the window's search takes it.
std::string SearchFixedDrives(sys::Services& services) {
    std::string found;
    // Each match overwrites the one before. Folder and name are joined with nothing between them,
    // so the folder has to arrive with its trailing backslash.
    services.fileSearch->SetOnMatch(
        [&found](const std::string& folder, const std::string& name) { found = folder + name; });
    services.fileSearch->SetOnFinish(nullptr);
    // The result is read as soon as this returns, so every match must have been delivered by then.
    services.fileSearch->Execute(text::LowerAscii(kGameProgramName), discovery::FixedDriveList(*services.drives));
    // The callback holds a reference to a local string; left in place, it would dangle once this
    // function returns.
    services.fileSearch->SetOnMatch(nullptr);
    // A match only has the right file name; GameProgramAt still decides whether it is the game.
    return found.empty() ? std::string() : discovery::GameProgramAt(found);
}

}  // namespace

std::string GameNotFoundText(const std::string& given) {
    return "Nothing was started: " + given + " is not the game (its System\\" + kGameProgramName + " or its folder).";
}

std::string GameTooLongText(const std::string& given, size_t programLength) {
    return "Nothing was started: " + given + " is too long for the game: its System\\" + kGameProgramName +
           " would have " + std::to_string(programLength) + " characters, and Windows takes at most 259.";
}

std::string StoredGameMissingText(const std::string& stored, const std::string& settingsPath) {
    return "The game stored in " + settingsPath + " is not at " + stored + "; looking further.";
}

std::string RegisteredGameMissingText(const std::string& registered) {
    return "The game's registry entry names " + registered + ", which is not the game; looking further.";
}

std::string GameLine(const LocatedGame& game) { return "Game: " + game.gameDir + " (" + game.source + ")\n"; }

std::optional<LocatedGame> LocateGame(const std::string& given, const std::string& storedPath,
                                      const std::string& settingsPath, sys::Services& services, Environment& environment) {
    if (!given.empty()) {
        const std::string program = discovery::GameProgramAt(given);
        if (program.empty()) {
            // Length is asked about only after the lookup has failed; 0 means the path was not too
            // long, so the general text is used instead.
            if (const size_t length = discovery::GameProgramLengthIfTooLong(given); length > 0) {
                Tell(environment, GameTooLongText(given, length));
                return std::nullopt;
            }
            Tell(environment, GameNotFoundText(given));
            return std::nullopt;
        }
        return GameAt(program, "from --game");
    }
    if (!storedPath.empty()) {
        const std::string program = discovery::GameProgramAt(storedPath);
        if (!program.empty()) return GameAt(program, "as stored in " + settingsPath);
        environment.Out(StoredGameMissingText(storedPath, settingsPath) + "\n");
    }
    if (const std::optional<std::string> registered = discovery::RegisteredGamePath(*services.registry)) {
        // The registry's command may quote the program's path and carry blanks after it.
        const std::string path(text::Trim(*registered, " \""));
        const std::string program = discovery::GameProgramAt(path);
        if (!program.empty()) return GameAt(program, "from its registry entry");
        environment.Out(RegisteredGameMissingText(path) + "\n");
    }
    environment.Out(std::string(kLookingForGameText) + "\n");
    const std::string program = SearchFixedDrives(services);
    if (program.empty()) {
        Tell(environment, kGameNotFoundText);
        return std::nullopt;
    }
    return GameAt(program, "found on the fixed drives");
}

}  // namespace fw::cli
