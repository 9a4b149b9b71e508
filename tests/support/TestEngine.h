// A benchmark engine on TestServices (real launcher; pauses recorded, not waited out; a fixed
// clock) with a listener that keeps everything it is told, for tests that drive the engine
// without a form.
#pragma once

#include <string>
#include <vector>

#include "engine/BenchmarkEngine.h"
#include "support/TestSupport.h"

namespace fw::test {

class RecordingListener : public BenchmarkListener {
public:
    void StatusChanged(const std::string& text) override { statuses.push_back(text); }
    void Message(const std::string& text) override { messages.push_back(text); }
    void CustomDemoMissing() override { ++customDemoMissing; }
    void PassStarted(std::size_t resolution) override { passesStarted.push_back(resolution); }
    void PassRead(const record::Pass& pass) override { passesRead.push_back(pass); }
    void PassesOver() override { ++passesOver; }
    void ReportSaved(const std::string& path) override { reportsSaved.push_back(path); }
    void Ended(const BenchmarkEnd& end) override {
        ends.push_back(end);
        ends.back().benchmark = nullptr;  // valid only during the call
    }

    std::vector<std::string> statuses;
    std::vector<std::string> messages;
    int customDemoMissing = 0;
    std::vector<std::size_t> passesStarted;
    std::vector<record::Pass> passesRead;
    int passesOver = 0;
    std::vector<std::string> reportsSaved;
    std::vector<BenchmarkEnd> ends;
};

// The engine's services from the test services, as a driver makes them (EngineServicesFrom),
// with `launcher` in place of theirs when given.
EngineServices EngineServicesOf(TestServices& services, sys::ProcessLauncher* launcher = nullptr);

struct TestEngine {
    TestServices services;
    RecordingListener listener;
    sys::ProcessLauncher* launcher = services.Get().launcher;
    BenchmarkEngine engine{EngineServicesOf(services, launcher), listener};

    // Routes the launcher's end events to the engine, as a driver does.
    TestEngine();
    // The same on another launcher (one whose system calls fail).
    explicit TestEngine(sys::ProcessLauncher& other);
    ~TestEngine();
    // Starts `plan` and handles events until the benchmark has ended; false when it did not end
    // within `timeoutMs`.
    bool Run(const BenchmarkPlan& plan, unsigned timeoutMs = 60000);
};

// A plan for the game at `gameDir` as the window makes it at start-up: the bots, Direct3D and
// maximum detail, the game's own results folder, no time limit; nothing ticked.
BenchmarkPlan PlanFor(const std::string& gameDir);

}  // namespace fw::test
