// A form whose game folder is a throw-away folder holding an empty Benchmark folder.
#pragma once

#include <initializer_list>
#include <string>

#include "app/Unit1.h"
#include "support/TestSupport.h"

namespace fw::test {

struct GameFolderForm {
    TestServices services;
    TempDir game;
    TForm1 form{services.Get()};

    GameFolderForm() {
        form.state.GameDir = game.Path();
        MakeDirs(game / "Benchmark");
    }

    std::string FrameRateLog() const { return game / "Benchmark\\lowframerate.log"; }

    void TickDemos(std::initializer_list<int> indexes) {
        for (int i : indexes) form.demolist.SetChecked(static_cast<size_t>(i), true);
    }
};

}  // namespace fw::test
