// One benchmark per game: a session holds the game's folder for as long as it benchmarks it, and
// a second session on the same game (on this machine, or another sharing the folder) is refused
// before it touches a file, told who holds it. The hold is a file in the game's System folder
// (sys/FileHold.h), so a holder that crashes or is killed frees the game at once.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sys/Clock.h"
#include "sys/FileHold.h"

namespace fw {

inline constexpr const char* kHoldFileName = "framewright.hold";

// Who holds a game, as far as is known; empty parts are unknown.
struct GameHolder {
    std::string program;  // "framewright.com"
    std::string since;    // the holder's date and time of taking it, in its own formats
    std::string machine;
};
// The text the holder writes into the hold ("program=...", "since=...", "machine=..." lines),
// and what a reader makes of one.
std::string HolderFileText(const GameHolder& holder);
GameHolder ReadHolderText(const std::string& text);

// The message of a start refused on a held game.
std::string GameHeldText(const std::string& gameDir, const GameHolder& holder);

// Takes the hold on the game in `gameDir` (ending in a backslash) for this session.
struct GameHoldAttempt {
    std::unique_ptr<sys::FileHold> hold;  // taken
    std::string refusal;                  // not taken: why, in words for the user
    bool heldElsewhere = false;           // not taken because another session holds it
};
GameHoldAttempt TakeGameHold(const std::string& gameDir, sys::Clock& clock);

// Does `work` on the game's files unless another session holds the game, with the hold taken
// meanwhile; false when it was skipped. A game whose hold cannot be made (no System folder) is
// held by nobody.
bool UnlessGameHeld(const std::string& gameDir, sys::Clock& clock, const std::function<void()>& work);

}  // namespace fw
