// An engine whose game folder is a throw-away folder holding an empty Benchmark folder, for
// tests of the steps that read a pass's log and write the report.
#pragma once

#include <initializer_list>
#include <string>

#include "support/TestEngine.h"
#include "support/TestSupport.h"

namespace fw::test {

struct GameFolderEngine {
    TempDir game;
    TestEngine t;
    BenchmarkPlan plan = PlanFor(game.Path());

    GameFolderEngine() { MakeDirs(game / "Benchmark"); }

    std::string FrameRateLog() const { return game / "Benchmark\\lowframerate.log"; }

    void TickDemos(std::initializer_list<int> indexes) {
        for (int i : indexes) plan.demos[static_cast<size_t>(i)] = true;
    }
    // The engine with the plan as it stands.
    BenchmarkEngine& Engine() {
        t.engine.TakePlan(plan);
        return t.engine;
    }
    const RunState& State() const { return t.engine.State(); }
};

}  // namespace fw::test
