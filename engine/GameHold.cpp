/*
 * Keeps two benchmarks off one game by a hold on a file in its system subfolder. TakeGameHold
 * offers its program, start time and machine as key=value lines; when the file is held elsewhere,
 * the holder's lines are parsed back into the refusal text. UnlessGameHeld runs a piece of work
 * under such a hold.
 */
#include "engine/GameHold.h"

#include "game/GameFiles.h"
#include "sys/Files.h"
#include "sys/ThisProcess.h"
#include "sys/TextLines.h"

namespace fw {

namespace {

constexpr const char* kProgramKey = "program=";
constexpr const char* kSinceKey = "since=";
constexpr const char* kMachineKey = "machine=";

std::string HoldPath(const std::string& gameDir) { return gameDir + kSystemSubdir + kHoldFileName; }

}  // namespace

std::string HolderFileText(const GameHolder& holder) {
    return std::string(kProgramKey) + holder.program + "\r\n" + kSinceKey + holder.since + "\r\n" + kMachineKey +
           holder.machine + "\r\n";
}

GameHolder ReadHolderText(const std::string& text) {
    GameHolder holder;
    sys::TextLines lines;
    lines.SetText(text);
    for (size_t i = 0; i < lines.Count(); ++i) {
        const std::string& line = lines[i];
        for (auto [key, field] : {std::pair{kProgramKey, &holder.program}, std::pair{kSinceKey, &holder.since},
                                  std::pair{kMachineKey, &holder.machine}}) {
            const std::string k(key);
            // The key must open the line: "since=10:15" gives "10:15". Other lines are skipped,
            // and the last of a repeated key wins.
            if (line.compare(0, k.size(), k) == 0) *field = line.substr(k.size());
        }
    }
    return holder;
}

std::string GameHeldText(const std::string& gameDir, const GameHolder& holder) {
    // Parts the holder's text lacks are left out, so an empty text still yields a whole sentence.
    std::string who = holder.program.empty() ? "another benchmark" : holder.program;
    if (!holder.machine.empty()) who += " on " + holder.machine;
    if (!holder.since.empty()) who += " since " + holder.since;
    return "Nothing was started: the game in " + gameDir + " is being benchmarked by " + who +
           ". One benchmark at a time runs on a game; start this one when that one has ended.";
}

GameHoldAttempt TakeGameHold(const std::string& gameDir, sys::Clock& clock) {
    GameHolder me;
    me.program = sys::ProgramFileName();
    const sys::LocalTime now = clock.Now();
    me.since = clock.ShortDateText(now) + " " + clock.LongTimeText(now);
    me.machine = sys::MachineName();
    sys::FileHold::Attempt taken = sys::FileHold::Take(HoldPath(gameDir), HolderFileText(me));
    GameHoldAttempt attempt;
    switch (taken.outcome) {
        case sys::FileHold::Outcome::Taken:
            attempt.hold = std::move(taken.hold);
            break;
        case sys::FileHold::Outcome::HeldElsewhere:
            attempt.heldElsewhere = true;
            attempt.refusal = GameHeldText(gameDir, ReadHolderText(taken.holderText));
            break;
        case sys::FileHold::Outcome::Failed:
            // heldElsewhere stays false here, which lets HoldGame and UnlessGameHeld go on without
            // a hold.
            attempt.refusal = "Nothing was started: " + taken.failure.message();
            break;
    }
    return attempt;
}

bool UnlessGameHeld(const std::string& gameDir, sys::Clock& clock, const std::function<void()>& work) {
    // Without the system subfolder the hold file has no place, so the work runs unguarded.
    if (gameDir.empty() || !sys::DirectoryExists(gameDir + kSystemSubdir)) {
        work();
        return true;
    }
    // This local owns the hold, keeping it until the work has returned.
    GameHoldAttempt attempt = TakeGameHold(gameDir, clock);
    if (attempt.heldElsewhere) return false;
    work();  // a hold that could not be made for another reason holds nothing back
    return true;
}

}  // namespace fw
