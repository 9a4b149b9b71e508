// How much time the tool itself spends per resolution pass: a whole benchmark is timed from
// the "Benchmark !" click to the opened report, and the time of the batch processes (from the
// launch to the delivered end) is taken out. The fixed pauses are not waited out at all. The
// runs have their process tree and the game-run time limit as in the program.
//
// The same for a command-line run ("framewright run"), which drives the same chain with no
// window and adds its printing, its estimate and its record.
//
// Each game run's end is told as it happens (the progress bar and line, the command line's figure
// and time left): the time that takes is timed on its own, per game run (goal: under 1 ms).
//
// Then what holding a game and freeing it costs a benchmark (one each per benchmark).
//
// Then the processor time the tool itself uses while a game run lasts (5 seconds of a game
// that does nothing): the limit's watch must cost nothing while it waits.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/Unit1.h"
#include "cli/CommandLine.h"
#include "engine/GameHold.h"
#include "engine/EngineTexts.h"
#include "support/RecordingEnvironment.h"
#include "support/StandInGame.h"
#include "support/TestSupport.h"
#include "sys/MessageLoop.h"

namespace {

// The processor time this process has used, kernel and user, in milliseconds.
double CpuMs() {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto ms = [](const FILETIME& t) {
        return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e4;
    };
    return ms(kernel) + ms(user);
}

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
            processCpuMs += CpuMs() - startedCpu_;
            if (onTerminate_) onTerminate_(code);
        });
        inner_.SetOnChildEnded([this](std::size_t index, const Child& child) {
            const double begin = Now();
            if (onChildEnded_) onChildEnded_(index, child);
            progressMs += Now() - begin;
            ++gameRuns;
        });
    }
    fw::sys::Status Run(const std::string& program, const std::string& folder) override {
        started_ = Now();
        startedCpu_ = CpuMs();
        return inner_.Run(program, folder);
    }
    bool Running() const override { return inner_.Running(); }
    void SetChildTimeLimit(unsigned long long ms) override { inner_.SetChildTimeLimit(ms); }
    void SetWatchedFile(const std::string& path) override { inner_.SetWatchedFile(path); }
    std::vector<Child> Children() const override { return inner_.Children(); }
    bool ChildrenKnown() const override { return inner_.ChildrenKnown(); }
    void EndRun() override { inner_.EndRun(); }

    double processMs = 0;
    double processCpuMs = 0;  // this process's own processor time while the batches ran
    double progressMs = 0;    // in the handler of each game run's end
    int gameRuns = 0;

private:
    fw::sys::ProcessLauncher& inner_;
    double started_ = 0;
    double startedCpu_ = 0;
};

struct Figures {
    double totalMs;
    double processMs;
    double processCpuMs;
    double steadyCpuMs;  // while the game run waited, from 1.5 s to 4.5 s after the click
    double progressMsPerRun;
};

Figures RunOnce(unsigned runTimeMs, size_t demos, size_t resolutions) {
    fw::test::StandInGame game;
    game.SetControl("[StandIn]\r\nRunTimeMs=" + std::to_string(runTimeMs) + "\r\n");
    fw::test::TestServices services;
    TimedLauncher launcher(*services.Get().launcher);
    fw::sys::Services s = services.Get();
    s.launcher = &launcher;
    s.pause = [](unsigned) {};
    fw::TForm1 form(s);
    launcher.SetOnTerminate([&form](unsigned long code) { form.cp1Terminate(code); });
    launcher.SetOnChildEnded([&form](std::size_t index, const fw::sys::ProcessLauncher::Child& child) {
        form.Engine().GameRunEnded(index, child);
    });
    fw::test::AimFormAt(form, game);
    for (size_t i = 0; i < demos; ++i) form.demolist.SetChecked(i, true);
    for (size_t i = 0; i < resolutions; ++i) form.res.SetChecked(i, true);

    const double start = Now();
    form.Button2Click();
    double steady = 0;
    if (runTimeMs >= 5000) {
        // The window's thread would be asleep in its message loop: sleep here instead.
        Sleep(1500);
        const double before = CpuMs();
        Sleep(3000);
        steady = CpuMs() - before;
    }
    fw::sys::PumpMessagesUntil([&form] { return !form.HidePanel.Visible(); }, 600000);
    const double total = Now() - start;
    if (form.Label4.Caption() != fw::kStatusSuccess || services.shell.calls.size() != 1) {
        std::printf("benchmark did not complete: %s\n", form.Label4.Caption().c_str());
    }
    return {total, launcher.processMs, launcher.processCpuMs, steady,
            launcher.gameRuns > 0 ? launcher.progressMs / launcher.gameRuns : 0};
}

// A whole command-line run of 10 demos at 5 resolutions; its total and its batches' time.
Figures RunCommandLineOnce() {
    fw::test::StandInGame game;
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n");
    fw::test::RecordingEnvironment environment;
    fw::sys::Services& services = environment.services.Get();
    TimedLauncher launcher(*services.launcher);
    services.launcher = &launcher;
    services.pause = [](unsigned) {};
    const double start = Now();
    const int code = fw::cli::Run({"run", "--game", game.Root(), "--demos", "all", "--resolutions", "all"}, environment);
    const double total = Now() - start;
    if (code != fw::cli::kExitOk) std::printf("command-line run did not complete: %d %s\n", code, environment.err.c_str());
    return {total, launcher.processMs, launcher.processCpuMs, 0,
            launcher.gameRuns > 0 ? launcher.progressMs / launcher.gameRuns : 0};
}

}  // namespace

int main() {
    constexpr int kRuns = 5;
    constexpr int kPasses = 5;
    std::vector<double> perPass;
    std::vector<double> progress;
    for (int i = 0; i < kRuns; ++i) {
        Figures f = RunOnce(0, 10, 5);
        double own = (f.totalMs - f.processMs) / kPasses;
        perPass.push_back(own);
        progress.push_back(f.progressMsPerRun);
        std::printf("run %d: total %.1f ms, batch processes %.1f ms, tool's own work %.2f ms per pass\n", i + 1,
                    f.totalMs, f.processMs, own);
    }
    std::sort(perPass.begin(), perPass.end());
    std::printf("median tool's own work per pass: %.2f ms (goal: under 20 ms)\n", perPass[kRuns / 2]);
    std::sort(progress.begin(), progress.end());
    std::printf("median progress work per game run (its figure read, the bar and line set): %.3f ms "
                "(goal: under 1 ms)\n",
                progress[kRuns / 2]);

    std::vector<double> cliPerPass;
    std::vector<double> cliProgress;
    for (int i = 0; i < kRuns; ++i) {
        Figures f = RunCommandLineOnce();
        double own = (f.totalMs - f.processMs) / kPasses;
        cliPerPass.push_back(own);
        cliProgress.push_back(f.progressMsPerRun);
        std::printf("command-line run %d: total %.1f ms, batch processes %.1f ms, tool's own work %.2f ms per pass\n",
                    i + 1, f.totalMs, f.processMs, own);
    }
    std::sort(cliPerPass.begin(), cliPerPass.end());
    std::printf("median tool's own work per pass in a command-line run: %.2f ms (goal: under 20 ms)\n",
                cliPerPass[kRuns / 2]);
    std::sort(cliProgress.begin(), cliProgress.end());
    std::printf("median progress work per game run in a command-line run (its figure and time left printed): "
                "%.3f ms (goal: under 1 ms)\n",
                cliProgress[kRuns / 2]);

    {
        // The hold as a benchmark takes it at its start and lets go of it at its end.
        fw::test::StandInGame game;
        fw::test::TestServices services;
        constexpr int kHolds = 200;
        std::vector<double> costs;
        for (int i = 0; i < kHolds; ++i) {
            const double start = Now();
            fw::GameHoldAttempt held = fw::TakeGameHold(game.Root(), *services.Get().clock);
            held.hold.reset();
            costs.push_back(Now() - start);
            if (!held.refusal.empty()) std::printf("hold refused: %s\n", held.refusal.c_str());
        }
        std::sort(costs.begin(), costs.end());
        std::printf("holding and freeing the game: median %.3f ms, slowest %.3f ms per benchmark (goal: under 5 ms)\n",
                    costs[kHolds / 2], costs.back());
    }

    const Figures slow = RunOnce(5000, 1, 1);
    std::printf("tool's processor time while a 5-second game run lasted: %.1f ms in the 3 s it only waited "
                "(goal: zero); %.1f ms over the whole %.0f ms of the batch, its start and end included\n",
                slow.steadyCpuMs, slow.processCpuMs, slow.processMs);
    return 0;
}
