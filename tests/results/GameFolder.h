// A throw-away game folder holding an empty Benchmark folder, for tests that read a pass's log
// from it.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/PassResults.h"
#include "support/TestSupport.h"

namespace fw::test {

struct GameFolder {
    TempDir game;
    DemoTicks ticked{};

    GameFolder() { MakeDirs(game / "Benchmark"); }

    std::string FrameRateLog() const { return game / "Benchmark\\lowframerate.log"; }

    void TickDemos(std::initializer_list<int> indexes) {
        for (int i : indexes) ticked[static_cast<size_t>(i)] = true;
    }
    // Reads the pass's log as a pass end does when the launcher saw no game runs: the whole log.
    PassReading ReadPass() const {
        PassLog pass;
        pass.gameDir = game.Path();
        pass.ticked = ticked;
        return ReadPassLog(pass);
    }
};

}  // namespace fw::test
