// The engine on a machine whose processors are all busy: each demo of a mixed benchmark must end
// its own way every time, whatever the order in which the system tells of the game runs.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "support/StandInGame.h"
#include "support/TestEngine.h"
#include "support/TestSupport.h"

namespace fw {
namespace {

// A mixed benchmark (a crash, a hang, a demo with no block, normal demos) run again and again while
// every processor is kept busy: each demo ends the same way every time.
TEST(Engine, AMixedBenchmarkUnderFullLoadEndsEachDemoItsOwnWayEveryTime) {
    test::StandInGame game;
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n[StandIn:br-colossus:botmatch]\r\nCrash=1\r\n"
                    "[StandIn:as-convoy:botmatch]\r\nHang=1\r\n[StandIn:dm-rankin:botmatch]\r\nNoBlock=1\r\n");
    volatile bool busy = true;
    std::vector<HANDLE> spinners;
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    for (DWORD i = 0; i < info.dwNumberOfProcessors; ++i) {
        spinners.push_back(CreateThread(
            nullptr, 0,
            [](void* flag) -> DWORD {
                while (*static_cast<volatile bool*>(flag)) {
                }
                return 0;
            },
            const_cast<bool*>(&busy), 0, nullptr));
    }
    const std::vector<std::string> expected = {
        "figure",                              // Botmatch - Bridge of Fate
        "the game crashed (exit code 0xC0000005)",  // Botmatch - Colossus
        "the game did not finish within 8 seconds and was ended",  // Botmatch - Convoy
        "no result logged by the game",        // Botmatch - Rankin
        "figure",                              // Flyby - Rankin
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        test::TestEngine t;
        BenchmarkPlan plan = test::PlanFor(game.Root());
        for (size_t demo : {0, 1, 2, 3, 8}) plan.demos[demo] = true;
        plan.resolutions[0] = true;
        plan.demoSecondsLimit = 8;  // well past a crash's few seconds under Wine
        ASSERT_TRUE(t.Run(plan, 120000));
        ASSERT_EQ(t.listener.passesRead.size(), 1u);
        std::vector<std::string> ends;
        for (const record::DemoResult& r : t.listener.passesRead[0].results) ends.push_back(r.figure ? "figure" : r.reason);
        EXPECT_EQ(ends, expected);
    }
    busy = false;
    for (HANDLE h : spinners) {
        WaitForSingleObject(h, INFINITE);
        CloseHandle(h);
    }
}

}  // namespace
}  // namespace fw
