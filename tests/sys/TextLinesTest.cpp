#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "sys/TextLines.h"

namespace fw::sys {
namespace {

TEST(TextLines, LoadSplitsAtEveryKindOfLineBreakWithoutTrimming) {
    test::TempDir dir;
    test::WriteBytes(dir / "a.txt", " one \r\ntwo\rthree\n\r\nfour");
    TextLines lines;
    ASSERT_TRUE(lines.LoadFromFile(dir / "a.txt"));
    EXPECT_EQ(lines.Lines(), (std::vector<std::string>{" one ", "two", "three", "", "four"}));
}

TEST(TextLines, SaveEndsEveryLineWithCrLf) {
    test::TempDir dir;
    TextLines lines{"a", "", "b\xD7"};
    ASSERT_TRUE(lines.SaveToFile(dir / "b.txt"));
    EXPECT_EQ(test::ReadBytes(dir / "b.txt"), "a\r\n\r\nb\xD7\r\n");
}

TEST(TextLines, IndexOfComparesWholeLinesIgnoringCase) {
    TextLines lines{"ctf-bridgeoffate ", "DM-Rankin", "dm-rankin"};
    EXPECT_EQ(lines.IndexOf("dm-rankin"), 1);
    EXPECT_EQ(lines.IndexOf("ctf-bridgeoffate"), -1);
}

}  // namespace
}  // namespace fw::sys
