// Texts between the ANSI code page and UTF-8, as the run records and pages need them.

#include <gtest/gtest.h>

#include <windows.h>

#include "sys/CodePages.h"

namespace fw {
namespace {

TEST(CodePages, AnsiAndUtf8BothWays) {
    if (GetACP() != 1252) GTEST_SKIP() << "the cases are written for code page 1252, not " << GetACP();
    const struct {
        const char* ansi;
        const char* utf8;
    } cases[] = {
        {"", ""},
        {"plain ASCII, 1024x768", "plain ASCII, 1024x768"},
        {"caf\xE9", "caf\xC3\xA9"},
        {"1024 \xD7 768", "1024 \xC3\x97 768"},
        {"\x80 5", "\xE2\x82\xAC 5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sys::AnsiToUtf8(c.ansi), c.utf8) << c.ansi;
        EXPECT_EQ(sys::Utf8ToAnsi(c.utf8), c.ansi) << c.utf8;
    }
    // What the code page cannot hold becomes its default character, and says so.
    EXPECT_EQ(sys::Utf8ToAnsi("\xE6\x97\xA5 x"), "? x");
    bool lossless = true;
    EXPECT_EQ(sys::WideToAnsi(L"\x65E5", &lossless), "?");
    EXPECT_FALSE(lossless);
    EXPECT_EQ(sys::WideToAnsi(L"caf\x00E9", &lossless), "caf\xE9");
    EXPECT_TRUE(lossless);
}

}  // namespace
}  // namespace fw
