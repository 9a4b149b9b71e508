// The built-in templates as the program carries them: byte for byte the checked-in files, and
// what the benchmark relies on in them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameconfig/Templates.h"
#include "support/TestSupport.h"
#include "sys/TextLines.h"

namespace fw {
namespace {

struct Template {
    ConfigTemplate which;
    const char* gold;
};
const Template kTemplates[] = {
    {ConfigTemplate::MaxDetailGame, "gameconfig\\MaxDetail.ini"},
    {ConfigTemplate::MaxDetailUser, "gameconfig\\MaxDetailUser.ini"},
    {ConfigTemplate::MinDetailGame, "gameconfig\\MinDetail.ini"},
    {ConfigTemplate::MinDetailUser, "gameconfig\\MinDetailUser.ini"},
};

TEST(Templates, TheProgramCarriesTheGoldBytes) {
    for (const Template& t : kTemplates) {
        SCOPED_TRACE(t.gold);
        const std::string gold = test::ReadBytes(test::DataFile(t.gold));
        ASSERT_FALSE(gold.empty());
        const std::string embedded(TemplateText(t.which));
        EXPECT_EQ(gold, embedded) << test::FirstDifference(gold, embedded);
    }
}

sys::TextLines Lines(ConfigTemplate which) {
    sys::TextLines lines;
    lines.SetText(TemplateText(which));
    return lines;
}

// The renderer is written over the five lines after "[Engine.Engine]" at the place found in the
// maximum template, in both game templates: they must stand there in both.
TEST(Templates, BothGameTemplatesHoldTheRenderBlockAtTheSamePlace) {
    const sys::TextLines max = Lines(ConfigTemplate::MaxDetailGame);
    const sys::TextLines min = Lines(ConfigTemplate::MinDetailGame);
    const int at = max.IndexOf("[Engine.Engine]");
    ASSERT_GE(at, 0);
    EXPECT_EQ(min.IndexOf("[Engine.Engine]"), at);
    for (const sys::TextLines* lines : {&max, &min}) {
        int active = 0;
        for (int i = 1; i <= 5; ++i) {
            const std::string& line = (*lines)[static_cast<size_t>(at + i)];
            const size_t key = line.find("RenderDevice=");
            EXPECT_TRUE(key == 0 || key == 1) << line;
            active += key == 0 ? 1 : 0;
        }
        EXPECT_EQ(active, 1) << "exactly one device is active";
        EXPECT_EQ((*lines)[static_cast<size_t>(at + 6)].find("RenderDevice="), std::string::npos);
    }
}

// Each pass writes its resolution into the game and the player configuration's viewport keys.
TEST(Templates, EveryTemplateHasTheViewportKeysThePassesWrite) {
    for (const Template& t : kTemplates) {
        SCOPED_TRACE(t.gold);
        const std::string text(TemplateText(t.which));
        const size_t section = text.find("\r\n[WinDrv.WindowsClient]\r\n");
        ASSERT_NE(section, std::string::npos);
        const size_t next = text.find("\r\n[", section + 2);
        const std::string body = text.substr(section, next == std::string::npos ? std::string::npos : next - section);
        EXPECT_NE(body.find("\r\nFullscreenViewportX="), std::string::npos);
        EXPECT_NE(body.find("\r\nFullscreenViewportY="), std::string::npos);
    }
}

}  // namespace
}  // namespace fw
