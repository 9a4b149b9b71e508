// The path pickers answered by scripted dialogs: the shared open dialog keeps its file name, so
// a cancel brings in whatever was confirmed last, in any picker.
#include <gtest/gtest.h>

#include "app/Unit1.h"
#include "settings/SettingsFile.h"
#include "support/TestSupport.h"

namespace fw {
namespace {

// Calls the form's picker handlers directly and checks what each puts in its box and what else it
// changes. The answers are queued in ts before a handler runs and are used up one per showing;
// with none queued, a showing counts as cancelled. The three file pickers work through one dialog,
// RzOpenDialog1, so their order matters, while the results folder comes from a picker of its own.
// SetUp runs FormCreate, so a test starts from a started window.
class Pickers : public testing::Test {
protected:
    void SetUp() override { form.FormCreate(); }
    // Compares the file as raw bytes, so a change to any setting shows up, not just one to the
    // game path.
    std::string SettingsBytes() { return test::ReadBytes(ts.exeFolder / "Framewright.ini"); }

    test::TempWorkingFolder work;
    test::TestServices ts;
    TForm1 form{ts.Get()};
};

TEST_F(Pickers, EachFilePickerShowsItsFilter) {
    struct Case {
        void (TForm1::*handler)();
        const char* filter;
    };
    // A filter is made of pairs, description then pattern, split by "|"; the demo picker has two
    // pairs. No answers are queued, as the filter is set even for a cancelled showing.
    const Case cases[] = {
        {&TForm1::ut04demopathButtonClick, "UT 2004 (UT2004.exe)|UT2004.exe"},
        {&TForm1::custeditButtonClick, "UT 2004 Custom Ini File (*.ini)|*.INI"},
        {&TForm1::demoeditButtonClick, "UT 2004 demofiles (*.ut2)|*.UT2|Demo files (*.dem)|*.DEM"},
    };
    for (const Case& c : cases) {
        (form.*c.handler)();
        EXPECT_EQ(ts.filePicker.filters.back(), c.filter);
        EXPECT_EQ(form.RzOpenDialog1.Filter, c.filter);
    }
}

TEST_F(Pickers, ConfirmedFilesFillTheirBoxesAndOnlyTheBoxes) {
    const std::string settingsBefore = SettingsBytes();
    ts.filePicker.answers = {std::string("D:\\Game\\System\\UT2004.exe"), std::string("D:\\my.ini"),
                             std::string("D:\\demo.ut2")};

    form.ut04demopathButtonClick();
    EXPECT_EQ(form.ut04demopath.Text(), "D:\\Game\\System\\UT2004.exe");
    // The picked game takes effect at the next start only.
    EXPECT_EQ(form.Label4.Caption(), kStatusStepOne);
    EXPECT_FALSE(form.RzButton2.Enabled());
    EXPECT_EQ(form.state.Game.root, "");
    EXPECT_EQ(SettingsBytes(), settingsBefore);

    form.custeditButtonClick();
    EXPECT_EQ(form.custedit.Text(), "D:\\my.ini");
    // Item 3 is the custom-file choice; picking a file selects it without a click on the group.
    EXPECT_EQ(form.detailgroup.ItemIndex(), 3);

    form.demoeditButtonClick();
    EXPECT_EQ(form.demoedit.Text(), "D:\\demo.ut2");
    EXPECT_TRUE(form.custompipa.Checked());

    // Each showing starts from the name confirmed before.
    EXPECT_EQ(ts.filePicker.initialNames,
              (std::vector<std::string>{"", "D:\\Game\\System\\UT2004.exe", "D:\\my.ini"}));
}

TEST_F(Pickers, CancelBeforeAnyConfirmationEmptiesTheBox) {
    // The boxes and the detail choice get other values first, so that the emptying and the move
    // from item 0 to 3 can be seen.
    form.ut04demopath.SetText("C:\\Game\\System\\UT2004.exe");
    form.custedit.SetText("C:\\fast.ini");
    form.detailgroup.SetItemIndex(0);
    form.ut04demopathButtonClick();
    form.custeditButtonClick();
    EXPECT_EQ(form.ut04demopath.Text(), "");
    EXPECT_EQ(form.custedit.Text(), "");
    EXPECT_EQ(form.detailgroup.ItemIndex(), 3);  // chosen on a cancel too
}

TEST_F(Pickers, CancelAfterAConfirmationBringsInTheFileConfirmedLast) {
    // The nullopt is the cancel. It falls to the game picker, which then shows the ini file
    // confirmed in the picker before it.
    ts.filePicker.answers = {std::string("C:\\cfg\\fast.ini"), std::nullopt};
    form.custeditButtonClick();
    form.ut04demopathButtonClick();
    EXPECT_EQ(form.ut04demopath.Text(), "C:\\cfg\\fast.ini");

    // Saved at close, it is taken as the game path at the next start.
    form.FormClose();
    // Built only after FormClose has saved the box. Start-up does not check that the path names a
    // game, so even an ini file gives the found status.
    TForm1 next(ts.Get());
    next.FormCreate();
    EXPECT_EQ(next.ut04demopath.Text(), "C:\\cfg\\fast.ini");
    EXPECT_EQ(next.Label4.Caption(), kStatusFound);
}

// The handler sets the index whether or not the item is enabled, and does not enable it.
TEST_F(Pickers, CustomFilePickedUnderSoftwareRendererChoosesTheDisabledItem) {
    form.detailgroup.SetItemEnabled(3, false);
    ts.filePicker.answers = {std::string("C:\\fast.ini")};
    form.custeditButtonClick();
    EXPECT_EQ(form.detailgroup.ItemIndex(), 3);
    EXPECT_FALSE(form.detailgroup.ItemEnabled(3));
}

TEST_F(Pickers, ResultsFolderBrowserAndResetToTheMarker) {
    ts.folderPicker.answers = {"D:\\Reports", ""};
    form.resultspatheditButtonClick();
    EXPECT_EQ(form.resultspathedit.Text(), "D:\\Reports");
    // Unlike the file pickers, a cancel here brings back no earlier folder: the empty answer goes
    // straight into the box.
    form.resultspatheditButtonClick();  // cancelled
    EXPECT_EQ(form.resultspathedit.Text(), "");
    EXPECT_EQ(ts.folderPicker.captions,
              (std::vector<std::string>{"The UT 2004 Demo Results Path:", "The UT 2004 Demo Results Path:"}));

    form.RzToolButton2Click();
    // The marker is plain text with two backslashes after the dots, written as four in the
    // literal.
    EXPECT_EQ(form.resultspathedit.Text(), "Default...\\\\UT2004Demo\\Benchmark\\Results");
}

}  // namespace
}  // namespace fw
