/*
 * Joins a benchmark engine to a process launcher and runs plans to their end. The launcher's exit
 * codes go to BatchEnded, while Run handles messages until the engine stops running or time is up.
 */
#include "support/TestEngine.h"

#include "game/Renderers.h"
#include "sys/MessageLoop.h"

namespace fw::test {

EngineServices EngineServicesOf(TestServices& services, sys::ProcessLauncher* launcher) {
    EngineServices e = EngineServicesFrom(services.Get());
    if (launcher != nullptr) e.launcher = launcher;
    return e;
}

TestEngine::TestEngine() {
    launcher->SetOnTerminate([this](unsigned long code) { engine.BatchEnded(code); });
}

// launcher is declared before engine, so the engine is already built on the other launcher.
TestEngine::TestEngine(sys::ProcessLauncher& other) : launcher(&other) {
    launcher->SetOnTerminate([this](unsigned long code) { engine.BatchEnded(code); });
}

// The handler holds this, and a launcher passed in may outlive this object.
TestEngine::~TestEngine() { launcher->SetOnTerminate(nullptr); }

bool TestEngine::Run(const BenchmarkPlan& plan, unsigned timeoutMs) {
    engine.Start(plan);
    return sys::PumpMessagesUntil([this] { return !engine.Running(); }, timeoutMs);
}

BenchmarkPlan PlanFor(const std::string& gameDir) {
    BenchmarkPlan plan;
    plan.gameDir = gameDir;
    plan.botCount = "32";
    plan.renderer = kRendererDirect3D;
    plan.detail = kDetailMaximum;
    return plan;
}

}  // namespace fw::test
