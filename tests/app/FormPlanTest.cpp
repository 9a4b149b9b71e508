// What "Benchmark !" hands the engine: the plan made from the form's controls and state.
#include <gtest/gtest.h>

#include "app/Unit1.h"
#include "support/TestSupport.h"

namespace fw {
namespace {

// FormCreate() is not called here: what Plan() returns must come from the controls and the state
// set in this test.
TEST(FormPlan, TheControlsAsTheEngineTakesThem) {
    test::TestServices services;
    TForm1 form(services.Get());
    form.state.Game.root = "C:\\UT2004Demo\\";
    form.state.BotCount = "32";
    // Boxes 1 and 9 of ten and box 4 of five: a list shifted by one, or copied without its last
    // box, would fail the comparisons below.
    form.demolist.SetChecked(1, true);
    form.demolist.SetChecked(9, true);
    form.res.SetChecked(4, true);
    form.demoedit.SetText("C:\\demos\\mine.ut2");
    form.custompipa.SetChecked(true);
    // Renderer and detail get different indexes, neither of them 0, so swapped or unset fields of
    // the plan would show.
    form.render.SetItemIndex(1);
    form.detailgroup.SetItemIndex(3);
    form.custedit.SetText("C:\\mine.ini");
    form.resultspathedit.SetText("C:\\Results");

    const BenchmarkPlan plan = form.Plan();
    EXPECT_EQ(plan.demos, (DemoTicks{false, true, false, false, false, false, false, false, false, true}));
    EXPECT_EQ(plan.resolutions, (ResolutionTicks{false, false, false, false, true}));
    EXPECT_EQ(plan.customDemoPath, "C:\\demos\\mine.ut2");
    EXPECT_TRUE(plan.customDemoTicked);
    EXPECT_EQ(plan.renderer, 1);
    EXPECT_EQ(plan.detail, 3);
    EXPECT_EQ(plan.customIniPath, "C:\\mine.ini");
    EXPECT_EQ(plan.botCount, "32");
    EXPECT_EQ(plan.gameDir, "C:\\UT2004Demo\\");
    EXPECT_EQ(plan.resultsFolder, "C:\\Results");
    EXPECT_EQ(plan.demoSecondsLimit, 900u) << "no settings file: the default limit";
    EXPECT_TRUE(plan.writeRunRecord);
}

// Only the exact marker the results box shows stands for the game's own folder; the same text in
// other letters is a folder like any other.
TEST(FormPlan, TheResultsMarkerStandsForTheGamesFolder) {
    test::TestServices services;
    TForm1 form(services.Get());
    const struct {
        const char* box;
        const char* folder;
    } cases[] = {
        {"Default...\\\\UT2004Demo\\Benchmark\\Results", ""},
        {"DEFAULT...\\\\ut2004demo\\Benchmark\\Results", "DEFAULT...\\\\ut2004demo\\Benchmark\\Results"},
        {"", ""},
        {"D:\\Reports", "D:\\Reports"},
    };
    // One form serves all the cases, so Plan() has to read the box anew each time. The marker and
    // an empty box both end as an empty folder.
    for (const auto& c : cases) {
        form.resultspathedit.SetText(c.box);
        EXPECT_EQ(form.Plan().resultsFolder, c.folder) << c.box;
    }
}

TEST(FormPlan, TheSettingsFilesLimitIsTaken) {
    test::TestServices services;
    // The settings file has to be there before FormCreate() runs. Its 1800 differs from the
    // default of 900, so a limit that was not read would show.
    test::WriteBytes(services.exeFolder / "Framewright.ini", "[Run Limits]\r\nDemoSeconds=1800\r\n");
    TForm1 form(services.Get());
    form.FormCreate();
    EXPECT_EQ(form.Plan().demoSecondsLimit, 1800u);
    // Pairs with FormCreate() while the form and its services still exist.
    form.FormClose();
}

}  // namespace
}  // namespace fw
