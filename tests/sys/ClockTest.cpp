// Durations and ISO texts of local times: across midnight, month ends, leap days and offsets.
#include <gtest/gtest.h>

#include "sys/Clock.h"

namespace fw::sys {
namespace {

TEST(Clock, SecondsBetweenLocalTimes) {
    struct Case {
        LocalTime from, to;
        double seconds;
    };
    const Case cases[] = {
        {{2004, 6, 15, 14, 35, 7, 0, 120}, {2004, 6, 15, 14, 36, 8, 500, 120}, 61.5},
        {{2004, 12, 31, 23, 59, 30, 0, 0}, {2005, 1, 1, 0, 0, 10, 0, 0}, 40},
        {{2004, 2, 28, 12, 0, 0, 0, 0}, {2004, 3, 1, 12, 0, 0, 0, 0}, 2 * 86400},  // leap year
        {{2026, 3, 29, 1, 59, 0, 0, 60}, {2026, 3, 29, 3, 1, 0, 0, 120}, 120},      // clocks go forward
        {{2004, 6, 15, 14, 0, 0, 0, 0}, {2004, 6, 15, 13, 0, 0, 0, 0}, -3600},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(SecondsBetween(c.from, c.to), c.seconds);
}

TEST(Clock, IsoTextHasTheOffset) {
    EXPECT_EQ(IsoText({2004, 6, 15, 14, 35, 7, 999, 120}), "2004-06-15T14:35:07+02:00");
    EXPECT_EQ(IsoText({2026, 1, 2, 3, 4, 5, 0, -330}), "2026-01-02T03:04:05-05:30");
    EXPECT_EQ(IsoText({2026, 1, 2, 3, 4, 5, 0, 0}), "2026-01-02T03:04:05+00:00");
}

}  // namespace
}  // namespace fw::sys
