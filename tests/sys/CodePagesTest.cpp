// Texts between the ANSI code page and UTF-8, as the run records and pages need them.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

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

// The program's paths are UTF-8, its own few texts and what the game writes in the code page: a
// text is read as UTF-8 where its bytes make UTF-8, in the code page where they do not.
TEST(CodePages, ATextOfEitherKindOrBothReadsAsWritten) {
    if (GetACP() != 1252) GTEST_SKIP() << "the cases are written for code page 1252, not " << GetACP();
    const struct {
        std::string text;
        std::wstring shown;
        bool holdsUtf8;
    } cases[] = {
        {"caf\xE9 640\xD7" "480", L"caf\x00E9 640\x00D7" L"480", false},
        {u8"C:\\\u0418\u0433\u0440\u044B\\ \U0001F3AE", L"C:\\\x0418\x0433\x0440\x044B\\ \U0001F3AE", true},
        {"Stopped after the 640\xD7" "480 pass: Cannot write " + std::string(u8"C:\\\u0418\u0433\u0440\u044B\\x.ini"),
         L"Stopped after the 640\x00D7" L"480 pass: Cannot write C:\\\x0418\x0433\x0440\x044B\\x.ini", true},
        // Bytes that only look like the start of UTF-8 are the code page's.
        {"\xC3 and \xE2\x82", L"\x00C3 and \x00E2\x201A", false},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(sys::TextToWide(c.text) == c.shown) << c.text;
        EXPECT_EQ(sys::AnsiToUtf8(c.text), sys::WideToUtf8(c.shown)) << c.text;
        EXPECT_EQ(sys::HoldsUtf8(c.text), c.holdsUtf8) << c.text;
    }
}

}  // namespace
}  // namespace fw
