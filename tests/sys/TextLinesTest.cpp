/*
 * Feeds raw bytes to a line list and compares what comes back byte for byte. SetText splits at CR
 * LF, lone LF and lone CR, SaveToFile writes CR LF after each line, and IndexOf finds the first
 * whole line equal without regard to case.
 */
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "sys/TextLines.h"

namespace fw::sys {
namespace {

TEST(TextLines, SplitsAtEveryKindOfLineBreakWithoutTrimming) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {" one \r\ntwo\rthree\n\r\nfour", {" one ", "two", "three", "", "four"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\n\n", {"a", ""}},
        {"a\r\r", {"a", ""}},
        {"\r\n", {""}},
        {"\n\r", {"", ""}},  // LF then a lone CR: two breaks
        {"", {}},
        {"\t\xD7 x ", {"\t\xD7 x "}},
    };
    for (const Case& c : cases) {
        // The list starts with a line in it, so each case also shows that SetText replaces the old
        // content, even for empty bytes.
        TextLines lines{"earlier"};
        lines.SetText(c.bytes);
        EXPECT_EQ(lines.Lines(), c.lines) << "[" << c.bytes << "]";
    }
}

TEST(TextLines, SplittingKeepsBytesAfterANul) {
    TextLines lines;
    // The length 6 keeps the NUL; without it the string would stop after "x".
    lines.SetText(std::string("x\0y\r\nz", 6));
    EXPECT_EQ(lines.Lines(), (std::vector<std::string>{std::string("x\0y", 3), "z"}));
}

TEST(TextLines, SaveEndsEveryLineWithCrLfAndReplacesTheFile) {
    test::TempDir dir;
    test::WriteBytes(dir / "b.txt", "a much longer old content that must go\r\n");
    TextLines lines{"a", "", "b\xD7", "c\r"};
    ASSERT_TRUE(lines.SaveToFile(dir / "b.txt"));
    EXPECT_EQ(test::ReadBytes(dir / "b.txt"), "a\r\n\r\nb\xD7\r\nc\r\r\n");
    // An empty list still leaves a file, of zero bytes.
    ASSERT_TRUE(TextLines{}.SaveToFile(dir / "b.txt"));
    EXPECT_EQ(test::ReadBytes(dir / "b.txt"), "");
    EXPECT_TRUE(test::Exists(dir / "b.txt"));
}

TEST(TextLines, IndexOfComparesWholeLinesIgnoringCase) {
    TextLines lines{"ctf-bridgeoffate ", "DM-Rankin", "dm-rankin", "[R\xC9SUM\xC9]"};
    EXPECT_EQ(lines.IndexOf("dm-rankin"), 1);
    EXPECT_EQ(lines.IndexOf("ctf-bridgeoffate"), -1);
    EXPECT_EQ(lines.IndexOf("[r\xE9sum\xE9]"), 3);
    EXPECT_EQ(lines.IndexOf("DM-Rankin2"), -1);
}

}  // namespace
}  // namespace fw::sys
