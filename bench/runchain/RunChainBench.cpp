// How much time the tool itself spends per resolution pass: a whole benchmark is timed from
// the "Benchmark !" click to the opened report, and the time of the batch processes (from the
// launch to the delivered end) is taken out. The fixed pauses are not waited out at all.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/Unit1.h"
#include "support/StandInGame.h"
#include "support/TestSupport.h"
#include "sys/MessageLoop.h"

namespace {

double Now() {
    LARGE_INTEGER f, c;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&c);
    return static_cast<double>(c.QuadPart) * 1000.0 / static_cast<double>(f.QuadPart);
}

// The real launcher, with the time from each launch to its delivered end added up.
class TimedLauncher : public fw::sys::ProcessLauncher {
public:
    explicit TimedLauncher(fw::sys::ProcessLauncher& inner) : inner_(inner) {
        inner_.SetOnTerminate([this](unsigned long code) {
            processMs += Now() - started_;
            if (onTerminate_) onTerminate_(code);
        });
    }
    fw::sys::Status Run(const std::string& program, const std::string& folder) override {
        started_ = Now();
        return inner_.Run(program, folder);
    }
    bool Running() const override { return inner_.Running(); }

    double processMs = 0;

private:
    fw::sys::ProcessLauncher& inner_;
    double started_ = 0;
};

struct Figures {
    double totalMs;
    double processMs;
};

Figures RunOnce() {
    fw::test::StandInGame game;
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n");
    fw::test::TestServices services;
    TimedLauncher launcher(*services.Get().launcher);
    fw::Services s = services.Get();
    s.launcher = &launcher;
    s.pause = [](unsigned) {};
    fw::TForm1 form(s);
    launcher.SetOnTerminate([&form](unsigned long code) { form.cp1Terminate(code); });
    fw::test::AimFormAt(form, game);
    for (size_t i = 0; i < 10; ++i) form.demolist.SetChecked(i, true);
    for (size_t i = 0; i < 5; ++i) form.res.SetChecked(i, true);

    const double start = Now();
    form.Button2Click();
    fw::sys::PumpMessagesUntil([&form] { return !form.HidePanel.Visible(); }, 600000);
    const double total = Now() - start;
    if (form.Label4.Caption() != fw::kStatusSuccess || services.shell.calls.size() != 1) {
        std::printf("benchmark did not complete: %s\n", form.Label4.Caption().c_str());
    }
    return {total, launcher.processMs};
}

}  // namespace

int main() {
    constexpr int kRuns = 5;
    constexpr int kPasses = 5;
    std::vector<double> perPass;
    for (int i = 0; i < kRuns; ++i) {
        Figures f = RunOnce();
        double own = (f.totalMs - f.processMs) / kPasses;
        perPass.push_back(own);
        std::printf("run %d: total %.1f ms, batch processes %.1f ms, tool's own work %.2f ms per pass\n", i + 1,
                    f.totalMs, f.processMs, own);
    }
    std::sort(perPass.begin(), perPass.end());
    std::printf("median tool's own work per pass: %.2f ms (goal: under 20 ms)\n", perPass[kRuns / 2]);
    return 0;
}
