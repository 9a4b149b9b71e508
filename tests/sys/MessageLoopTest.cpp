// The message loop's timeout on the 32-bit tick count, which wraps to 0 every 49.7 days: a wait
// that spans the wrap must neither end at once nor last for ever.
#include <windows.h>

#include <gtest/gtest.h>

#include "sys/MessageLoop.h"

namespace fw::sys {
namespace {

TEST(MessageLoop, TimeLeftCountsAcrossTheWrapOfTheTickCount) {
    struct Case {
        unsigned long start, now;
        unsigned timeout, left;
    };
    const Case cases[] = {
        {1000, 1000, 500, 500},
        {1000, 1300, 500, 200},
        {1000, 1500, 500, 0},             // time is up exactly
        {1000, 9000, 500, 0},             // and long past
        {0xFFFFFF00, 0xFFFFFF80, 1000, 872},
        {0xFFFFFF00, 0x00000050, 1000, 664},  // 0x150 ms since start, across the wrap
        {0xFFFFFF00, 0x00000300, 1000, 0},    // 0x400 ms since start, across the wrap
        {5, 5, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(detail::RemainingMs(c.start, c.now, c.timeout), c.left)
            << std::hex << c.start << " to " << c.now << std::dec << ", timeout " << c.timeout;
    }
}

TEST(MessageLoop, PumpingEndsWhenDoneOrAtTheTimeout) {
    int calls = 0;
    EXPECT_TRUE(PumpMessagesUntil([&] { return ++calls == 3; }, 5000));
    EXPECT_EQ(calls, 3);

    const DWORD start = GetTickCount();
    EXPECT_FALSE(PumpMessagesUntil([] { return false; }, 100));
    const DWORD took = GetTickCount() - start;
    EXPECT_GE(took, 90u);
    EXPECT_LT(took, 2000u);
}

}  // namespace
}  // namespace fw::sys
