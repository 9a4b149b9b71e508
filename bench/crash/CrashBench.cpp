// How long a crashed game run holds up a benchmark: a batch of two runs of the stand-in game,
// the first crashing with an access violation, through the real launcher with the program's
// 900-second limit. Timed from the crash (the stand-in's last word before it) to the start of
// the second run (its line in the stand-in's run record), a few times over.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/StandInGame.h"
#include "support/TestSupport.h"
#include "sys/ProcessLauncher.h"

namespace {

double Now() {
    LARGE_INTEGER f, c;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&c);
    return static_cast<double>(c.QuadPart) * 1000.0 / static_cast<double>(f.QuadPart);
}

void HandleMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

}  // namespace

int main() {
    constexpr int kRounds = 5;
    std::vector<double> figures;
    for (int round = 0; round < kRounds; ++round) {
        fw::test::StandInGame game;
        game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin]\r\nCrash=1\r\n");
        const std::string batch = game.SystemDir() + "crash.bat";
        fw::test::WriteBytes(batch,
                             "..\\System\\ut2004.exe dm-rankin?numbots=8 -benchmark -seconds=77\r\n"
                             "..\\System\\ut2004.exe dm-antalus?numbots=8 -benchmark -seconds=77\r\n");
        auto launcher = fw::sys::CreateProcessLauncher();
        launcher->SetChildTimeLimit(900000);
        bool ended = false;
        launcher->SetOnTerminate([&](unsigned long) { ended = true; });
        if (fw::sys::Status s = launcher->Run(batch, game.SystemDir()); !s) {
            std::printf("cannot run: %s\n", s.message().c_str());
            return 1;
        }
        const std::string log = game.BenchmarkDir() + "benchmark.log";
        double crashed = 0;
        double next = 0;
        const double began = Now();
        while (!ended && Now() - began < 120000) {
            HandleMessages();
            if (crashed == 0 && fw::test::ReadBytes(log).find("crashing") != std::string::npos) crashed = Now();
            if (next == 0 && game.RunRecord().size() >= 2) next = Now();
            Sleep(5);
        }
        const auto children = launcher->Children();
        if (crashed == 0 || next == 0 || children.empty() || !children[0].crashed) {
            std::printf("round %d: the crash or the next run was not seen\n", round + 1);
            return 1;
        }
        figures.push_back(next - crashed);
        std::printf("round %d: crash to next demo's start %.0f ms (exit code 0x%08X)\n", round + 1, next - crashed,
                    children[0].exitCode ? static_cast<unsigned>(*children[0].exitCode) : 0u);
    }
    std::sort(figures.begin(), figures.end());
    std::printf("crash to next demo's start: median %.0f ms, worst %.0f ms (goal: under 10000 ms)\n",
                figures[figures.size() / 2], figures.back());
    return 0;
}
