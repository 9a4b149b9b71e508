// The PTS profile's menus and result blocks name what the program's tables hold: every built-in
// demo by its caption and option name, the five resolutions, the renderers a game under Wine or
// Windows offers through PTS and the three detail levels. A demo or resolution added to a table
// and not to the profile fails here.

#include <gtest/gtest.h>

#include <string>

#include "cli/RunOptions.h"
#include "game/Demos.h"
#include "game/Renderers.h"
#include "game/Resolutions.h"
#include "support/TestSupport.h"

namespace fw {
namespace {

std::string Entry(const std::string& name, const std::string& value) {
    return "<Entry><Name>" + name + "</Name><Value>" + value + "</Value></Entry>";
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

TEST(PtsProfile, MenusAndResultBlocksFollowTheTables) {
    const std::string definition = test::ReadBytes(test::DataFile("pts\\test-definition.xml.in"));
    const std::string results = test::ReadBytes(test::DataFile("pts\\results-definition.xml"));
    ASSERT_FALSE(definition.empty());
    ASSERT_FALSE(results.empty());

    for (const Demo& d : kDemos) {
        const std::string name = cli::DemoOptionName(d.caption);
        EXPECT_NE(definition.find(Entry(d.caption, name)), std::string::npos) << d.caption;
        const std::string block = "<OutputTemplate>1 1024x768 " + name + " #_RESULT_#</OutputTemplate>\n    <LineHint>" +
                                  name + "</LineHint>\n    <AppendToArgumentsDescription>Demo: " + d.caption +
                                  "</AppendToArgumentsDescription>";
        EXPECT_EQ(Count(results, block), 1u) << d.caption;
    }
    EXPECT_NE(definition.find(Entry("All demos", "all")), std::string::npos);
    EXPECT_EQ(Count(results, "<ResultsParser>"), kDemoCount + 1) << "a block per demo, and the one for all demos";

    for (size_t i = 0; i < kResolutionCount; ++i) {
        const Resolution& r = kResolutions[i];
        EXPECT_NE(definition.find(Entry(std::string(r.widthText) + " x " + r.heightText, cli::ResolutionOptionName(i))),
                  std::string::npos);
    }
    for (size_t i : {kRendererDirect3D, kRendererOpenGL}) {
        EXPECT_NE(definition.find(Entry(kRenderers[i].name, kRenderers[i].optionWord)), std::string::npos);
    }
    EXPECT_NE(definition.find(Entry("Maximum", kDetailLevels[kDetailMaximum].optionWord)), std::string::npos);
    EXPECT_NE(definition.find(Entry("Minimum", kDetailLevels[kDetailMinimum].optionWord)), std::string::npos);
    EXPECT_NE(definition.find(Entry("Game Default", kDetailLevels[kDetailGameDefault].optionWord)), std::string::npos);
    EXPECT_EQ(Count(definition, "<Entry>"), kDemoCount + 1 + kResolutionCount + 2 + 3);
}

}  // namespace
}  // namespace fw
