// The main window read through Win32 as UI automation reads it: by control ID and with the
// standard messages, from the live window under the X display.
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "product/MakerInfo.h"
#include "settings/SettingsFile.h"
#include "support/TestSupport.h"
#include "support/WindowProbe.h"
#include "sys/MessageLoop.h"
#include "sys/Status.h"
#include "ui/ControlIds.h"
#include "ui/MainWindow.h"
#include "ui/res/ResourceIds.h"

namespace fw {
namespace {

using test::ClassOf;
using test::FindControl;
using test::Pump;
using test::RectInParent;
using test::WindowText;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Drives the real main window from outside and checks that its controls, the form's state and the
// form's handlers agree. The fixture builds a form on test services and opens a window over it,
// either with the form's own handlers or with ones that only log their names. Tests then go in one
// of two directions: they change the form and read the controls by message, or post mouse and key
// input, pump the queue and read the form or the log. Menus, failed window creation and drawing
// need extra tools: a timer, a hook and a captured picture.
const std::vector<std::string> kDemos = {
    "Botmatch - Bridge of Fate", "Botmatch - Colossus", "Botmatch - Convoy", "Botmatch - Rankin",
    "Botmatch - Torlan",         "Flyby - Bridge of Fate", "Flyby - Colossus", "Flyby - Convoy",
    "Flyby - Rankin",            "Flyby - Torlan"};
// The byte D7 is the multiplication sign in the Western ANSI code page, matching the ANSI calls
// that read the list. The space after it is needed by the compiler as well as the eye: a hex
// escape takes in every hex digit that follows, so "\xD7480" would be one oversized character.
const std::vector<std::string> kResolutions = {"640 \xD7 480", "800 \xD7 600", "1024 \xD7 768", "1280 \xD7 1024",
                                               "1600 \xD7 1200"};
// The order is part of the check, since tests choose by index: 1 is "OpenGL", and one step down
// from it gives 2, "Software (CPU bench)".
const std::vector<std::string> kRenderers = {"Direct3D", "OpenGL", "Software (CPU bench)"};
const std::vector<std::string> kDetails = {"Maximum Details", "Minimum Details", "Game Default", "Custom Ini File:"};

LONG StyleOf(HWND hwnd) { return GetWindowLongA(hwnd, GWL_STYLE); }

// Handlers that only note that they ran, in order.
struct HandlerLog {
    // Filled in the order the handlers run, so a test can compare the whole list and catch an
    // extra or misplaced call as well as a missing one.
    std::vector<std::string> calls;

    ui::FormHandlers Handlers() {
        ui::FormHandlers h;
        // Builds one closure per name. Each holds a pointer to this log, so the log must stay
        // where it is and outlive every window given these handlers.
        auto note = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        h.FormCreate = note("FormCreate");
        h.FormClose = note("FormClose");
        h.Button1Click = note("Button1Click");
        h.Button2Click = note("Button2Click");
        h.RzButton3Click = note("RzButton3Click");
        h.renderChange = note("renderChange");
        h.ut04demopathButtonClick = note("ut04demopathButtonClick");
        h.custeditButtonClick = note("custeditButtonClick");
        h.demoeditButtonClick = note("demoeditButtonClick");
        h.resultspatheditButtonClick = note("resultspatheditButtonClick");
        h.RzToolButton2Click = note("RzToolButton2Click");
        h.Mailtome1Click = note("Mailtome1Click");
        h.SiteLink1Click = note("SiteLink1Click");
        return h;
    }
};

// Holds one form and the window over it for a single test. The window is opened by the test itself
// and not in SetUp, so that a test can first prepare handlers or a settings file.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ui::InitializeApplication(); }

    // Opens the window with the form's own handlers, or with `handlers`.
    void Open() { Open(ui::FormHandlers::Of(form)); }
    // Takes the handlers by value and moves them into the window. Showing the window only queues
    // part of the work, so the queue is pumped before the test looks at any control.
    void Open(ui::FormHandlers handlers) {
        window = std::make_unique<ui::MainWindow>(form, std::move(handlers));
        hwnd = static_cast<HWND>(window->Handle());
        ASSERT_NE(hwnd, nullptr);
        window->Show();
        Pump();
    }
    // With these handlers the form's own FormCreate does not run, so the form keeps the state it
    // was constructed with, and the log of an opened window starts with "FormCreate".
    void OpenLogging() { Open(log.Handlers()); }

    HWND Control(int id) const { return FindControl(hwnd, id); }

    // The order of these members matters because they are destroyed in reverse: the window goes
    // first, while the log, the form and the services it may still call are alive.
    test::TestServices services;
    TForm1 form{services.Get()};
    HandlerLog log;
    std::unique_ptr<ui::MainWindow> window;
    HWND hwnd = nullptr;
};

// --- The window and its controls as laid out ---

TEST_F(MainWindowTest, WindowHasItsClassCaptionFixedFrameAndPlace) {
    Open();
    EXPECT_EQ(ClassOf(hwnd), "TForm1");
    // The expected version is read from the built program, so the caption check needs no edit when
    // the version changes. The check for an empty string stops the test when no version could be
    // read.
    const std::string version = test::ProductVersionOf(test::ProgramFolder() + "framewright.exe");
    ASSERT_FALSE(version.empty());
    EXPECT_EQ(WindowText(hwnd), std::string("Framewright - ") + kMakerWebAddress + " v" + version);
    RECT client;
    GetClientRect(hwnd, &client);
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height
    // themselves.
    EXPECT_EQ(client.right, 557);
    EXPECT_EQ(client.bottom, 622);

    const LONG style = StyleOf(hwnd);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX) << "cannot be maximised";
    EXPECT_FALSE(style & WS_THICKFRAME) << "cannot be resized";
    EXPECT_FALSE(GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_CONTEXTHELP);
    EXPECT_NE(GetClassLongPtrA(hwnd, GCLP_HICON), 0u) << "the program icon";

    RECT r;
    GetWindowRect(hwnd, &r);
    // The tolerance of 1 covers halves lost in integer division. For example, a frame 563 wide on
    // a 1280 screen can run from 358 to 921; the middle is then 1279 / 2 = 639, against 640 for
    // the screen.
    EXPECT_NEAR((r.left + r.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1) << "centred on the desktop";
    EXPECT_NEAR((r.top + r.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
}

TEST_F(MainWindowTest, FontIsMsSansSerifEightPointWhereInstalled) {
    Open();
    LOGFONTA lf{};
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(Control(ui::kIdLabel2), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    GetObjectA(font, sizeof lf, &lf);
    // A negative height asks for the height of the characters without the internal leading. 8
    // points are 8 * 96 / 72 = 10.67 pixels, rounded to 11.
    EXPECT_EQ(lf.lfHeight, -11) << "8 point at 96 dots per inch";
    // This machine's Wine ships the face; a fallback is for systems without it.
    EXPECT_EQ(std::string(lf.lfFaceName), "MS Sans Serif");
}

// One row of the table below: what Win32 should report for one control. A RECT is borrowed to hold
// a position and a size, so its right and bottom fields are a width and a height here, not edges.
struct Expected {
    int id;
    const char* className;
    int parent;  // 0: the window
    RECT rect;   // left, top, width, height; a width or height of -1 is not checked
    // The control's style is cut down to these bits and must then equal styleValue. A mask with
    // value 0 demands that the bits are clear, as WS_TABSTOP for the tool button; 0 with 0 checks
    // nothing.
    DWORD styleMask;
    DWORD styleValue;
    std::string text;
    // Compared just for list boxes, combo boxes and group boxes, where they are the radio buttons'
    // texts. For other kinds the field stays empty and is not looked at.
    std::vector<std::string> items;
    bool enabled;
    bool visible;
};

TEST_F(MainWindowTest, EveryControlHasItsKindParentPlaceTextItemsAndState) {
    Open();
    using namespace ui;
    // LBS_HASSTRINGS makes an owner-drawn list keep its texts, without which they could not be
    // read back by message. LBS_MULTIPLESEL lets a selected item stand for a tick, as several can
    // be selected at once.
    const DWORD kListKind = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_MULTIPLESEL;
    const DWORD kOwnerDrawn = SS_OWNERDRAW;
    // Where a row takes its text from the form, as form.demoedit.Text() does, it checks that
    // control and form agree and not that the text has a certain value. These rows must be built
    // after Open, when FormCreate has already set the form.
    const std::vector<Expected> table = {
        {kIdImage1, "Static", 0, {81, 8, 382, 103}, SS_TYPEMASK, SS_BITMAP, "", {}, true, true},
        {kIdJvGradientCaption2, "Static", 0, {8, 125, 287, 30}, SS_TYPEMASK, kOwnerDrawn, "Built-in demos", {}, true, true},
        {kIdDemolist, "ListBox", 0, {16, 160, 273, 89}, kListKind, kListKind, "", kDemos, true, true},
        {kIdJvGradientCaption1, "Static", 0, {8, 267, 287, 30}, SS_TYPEMASK, kOwnerDrawn,
         "     Custom Demo  (Disabled in this version)", {}, true, true},
        {kIdCustompipa, "Button", 0, {20, 275, 13, 13}, BS_TYPEMASK, BS_AUTOCHECKBOX, "", {}, false, true},
        {kIdRzRadioGroup1, "Button", 0, {16, 310, 161, 49}, BS_TYPEMASK, BS_GROUPBOX, " Load custom demo ",
         {"Flyby", "Botmach"}, false, true},
        {kIdLabel3, "Static", 0, {187, 308, 69, -1}, 0, 0, "Demo duration", {}, true, true},
        {kIdRzNumericEdit1, "Edit", 0, {192, 337, 65, 21}, 0, 0, "0", {}, false, true},
        {kIdLabel5, "Static", 0, {16, 368, -1, -1}, 0, 0, "Custom demo path:", {}, true, true},
        {kIdDemoedit, "Edit", 0, {16, 382, 273, 21}, 0, 0, form.demoedit.Text(), {}, false, true},
        {kIdDemoeditButton, "Button", kIdDemoedit, {-1, -1, -1, -1}, 0, 0, "...", {}, false, true},
        {kIdJvGradientCaption6, "Static", 0, {8, 420, 287, 30}, SS_TYPEMASK, kOwnerDrawn, "Paths", {}, true, true},
        {kIdLabel2, "Static", 0, {16, 457, -1, -1}, 0, 0, "Unreal Tournament 2004 Demo path:", {}, true, true},
        {kIdUt04demopath, "Edit", 0, {16, 472, 273, 21}, ES_READONLY, ES_READONLY, form.ut04demopath.Text(), {}, true,
         true},
        {kIdUt04demopathButton, "Button", kIdUt04demopath, {-1, -1, -1, -1}, 0, 0, "...", {}, true, true},
        {kIdLabel1, "Static", 0, {16, 507, -1, -1}, 0, 0, "Results path:", {}, true, true},
        {kIdRzToolButton2, "Button", 0, {267, 501, 22, 22}, WS_TABSTOP, 0, "Default results path", {}, true, true},
        {kIdResultspathedit, "Edit", 0, {16, 522, 273, 21}, ES_READONLY, 0, form.resultspathedit.Text(), {}, true,
         true},
        {kIdResultspatheditButton, "Button", kIdResultspathedit, {-1, -1, -1, -1}, 0, 0, "...", {}, true, true},
        {kIdJvGradientCaption3, "Static", 0, {320, 125, 209, 30}, SS_TYPEMASK, kOwnerDrawn, "Render", {}, true, true},
        {kIdBevel1, "Static", 0, {320, 150, 217, 47}, 0, 0, "", {}, true, true},
        {kIdRender, "ComboBox", 0, {360, 164, 137, 21}, 3, CBS_DROPDOWNLIST, form.render.Text(), kRenderers, true,
         true},
        {kIdJvGradientCaption4, "Static", 0, {320, 213, 209, 30}, SS_TYPEMASK, kOwnerDrawn, "Resolution", {}, true, true},
        {kIdBevel2, "Static", 0, {320, 230, 217, 79}, 0, 0, "", {}, true, true},
        {kIdRes, "ListBox", 0, {320, 248, 209, 57}, kListKind | LBS_MULTICOLUMN, kListKind | LBS_MULTICOLUMN, "",
         kResolutions, true, true},
        {kIdJvGradientCaption5, "Static", 0, {320, 325, 209, 30}, SS_TYPEMASK, kOwnerDrawn, "Detail Level", {}, true,
         true},
        {kIdDetailgroup, "Button", 0, {320, 347, 217, 153}, BS_TYPEMASK, BS_GROUPBOX, "", kDetails, true, true},
        {kIdShape1, "Static", kIdDetailgroup, {0, 0, 217, 151}, 0, 0, "", {}, true, true},
        {kIdCustedit, "Edit", kIdDetailgroup, {0, 125, 217, 21}, ES_READONLY, 0, form.custedit.Text(), {}, true, true},
        {kIdCusteditButton, "Button", kIdCustedit, {-1, -1, -1, -1}, 0, 0, "...", {}, true, true},
        {kIdRzButton1, "Button", 0, {344, 519, 177, 25}, BS_TYPEMASK, BS_OWNERDRAW, "Find UT 2004 Demo !", {}, true,
         true},
        {kIdRzButton2, "Button", 0, {37, 560, 483, 25}, BS_TYPEMASK, BS_OWNERDRAW, "Benchmark !", {},
         form.RzButton2.Enabled(), true},
        {kIdPanel1, "FwPanel", 0, {0, 597, 557, 25}, 0, 0, "", {}, true, true},
        {kIdLabel4, "Static", kIdPanel1, {8, 6, -1, -1}, SS_NOPREFIX, 0, form.Label4.Caption(), {}, true, true},
        {kIdHidePanel, "FwPanel", 0, {0, 120, 557, 473}, 0, 0, "", {}, true, false},
        {kIdRzButton3, "Button", kIdHidePanel, {198, 294, 161, 33}, BS_TYPEMASK, BS_OWNERDRAW, "Cancel Benchmark !", {},
         true, false},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE("control " + std::to_string(e.id));
        HWND control = Control(e.id);
        // Stops the whole test at a missing control, since each of the following queries would
        // otherwise report a failure of its own about a null window.
        ASSERT_NE(control, nullptr);
        EXPECT_STRCASEEQ(ClassOf(control).c_str(), e.className);
        // Also pins the nesting: the "..." buttons are children of their edit boxes, and RzButton3
        // is a child of HidePanel, so their rectangles are relative to those parents.
        EXPECT_EQ(GetParent(control), e.parent == 0 ? hwnd : Control(e.parent));
        RECT r = RectInParent(control);
        if (e.rect.left >= 0) {
            EXPECT_EQ(r.left, e.rect.left);
        }
        if (e.rect.top >= 0) {
            EXPECT_EQ(r.top, e.rect.top);
        }
        if (e.rect.right >= 0) {
            EXPECT_EQ(r.right - r.left, e.rect.right);
        }
        if (e.rect.bottom >= 0) {
            EXPECT_EQ(r.bottom - r.top, e.rect.bottom);
        }
        EXPECT_EQ(static_cast<DWORD>(StyleOf(control)) & e.styleMask, e.styleValue);
        EXPECT_EQ(WindowText(control), e.text);
        if (ClassOf(control) == "ListBox") {
            EXPECT_EQ(test::ListItems(control), e.items);
        } else if (ClassOf(control) == "ComboBox") {
            EXPECT_EQ(test::ComboItems(control), e.items);
        } else if ((StyleOf(control) & BS_TYPEMASK) == BS_GROUPBOX) {
            EXPECT_EQ(test::ChildButtonTexts(control), e.items);
        }
        // IsWindowEnabled reads the window's own flag and ignores its parents. The row for
        // kIdDemoeditButton therefore shows that the button itself is disabled, not just the box
        // it sits in.
        EXPECT_EQ(IsWindowEnabled(control) != FALSE, e.enabled);
        // IsWindowVisible needs every parent to be visible too, which is why RzButton3 counts as
        // hidden while HidePanel is.
        EXPECT_EQ(IsWindowVisible(control) != FALSE, e.visible);
    }
}

TEST_F(MainWindowTest, ListsAndRadioItemsHaveTheirGeometry) {
    Open();
    // Asks the list where it places item i, in the list's client coordinates. The answer follows
    // the scroll position, so the checks below rely on a freshly opened, unscrolled list.
    auto itemRect = [](HWND list, int i) {
        RECT r{};
        SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r));
        return r;
    };
    HWND demolist = Control(ui::kIdDemolist);
    // The height goes with the list's own: 89 pixels less an edge of 2 above and below leave 85,
    // which is five whole rows of 17.
    EXPECT_EQ(SendMessageA(demolist, LB_GETITEMHEIGHT, 0, 0), 17);
    EXPECT_EQ(SendMessageA(demolist, LB_GETHORIZONTALEXTENT, 0, 0), 146);
    EXPECT_TRUE(GetWindowLongA(demolist, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) << "framed";

    // res: no frame, two columns of 17-pixel items filled top to bottom.
    HWND res = Control(ui::kIdRes);
    EXPECT_FALSE(GetWindowLongA(res, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_EQ(SendMessageA(res, LB_GETITEMHEIGHT, 0, 0), 17);
    RECT first = itemRect(res, 0);
    RECT fourth = itemRect(res, 3);
    EXPECT_EQ(first.left, 0);
    // Rows of 17 put item 2 at 34. The list is 57 high and holds three whole rows, so item 3
    // starts again at the top of the next column, at 209 / 2 = 104 in integer division.
    EXPECT_EQ(itemRect(res, 2).top, 34);
    EXPECT_EQ(fourth.top, 0);
    EXPECT_EQ(fourth.left, 209 / 2) << "second column";

    // detailgroup: items from 50, 10 with 10 pixels between them.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        RECT r = RectInParent(Control(ui::kIdDetailgroupItem0 + i));
        EXPECT_EQ(r.left, 50);
        // The distance between items is the item's own height plus the gap of 10. With items 17
        // high, say, the tops would be 10, 37, 64 and 91, and the last would end at 108, above the
        // 125 where custedit begins.
        EXPECT_EQ(r.top, 10 + i * (r.bottom - r.top + 10));
        EXPECT_EQ(GetParent(Control(ui::kIdDetailgroupItem0 + i)), Control(ui::kIdDetailgroup));
        EXPECT_EQ(StyleOf(Control(ui::kIdDetailgroupItem0 + i)) & BS_TYPEMASK, BS_AUTORADIOBUTTON);
    }
    RECT last = RectInParent(Control(ui::kIdDetailgroupItem3));
    EXPECT_LE(last.bottom, 125) << "the last item stays above custedit";
}

TEST_F(MainWindowTest, KeyboardVisitsTheControlsInTheirOrder) {
    Open();
    // The search for the next tab stop skips disabled controls, and whether this button starts
    // enabled depends on what FormCreate found. Enabling it makes the order the same on any
    // machine.
    form.RzButton2.SetEnabled(true);
    using namespace ui;
    // The disabled custom-demo controls are missing from the list for the same reason, as is the
    // tool button, which has no tab stop. The radio group appears once, through a single item.
    const std::vector<int> expected = {kIdDetailgroupItem0, kIdCustedit,  kIdRender,          kIdUt04demopath,
                                       kIdRzButton1,        kIdRzButton2, kIdResultspathedit, kIdRes,
                                       kIdDemolist};
    // A null starting control asks for the first tab stop. The loop then follows the ring until it
    // comes back to that control; the limit of 20 ends the test if the ring never leads back
    // there.
    HWND first = GetNextDlgTabItem(hwnd, nullptr, FALSE);
    std::vector<int> order;
    HWND at = first;
    do {
        order.push_back(GetDlgCtrlID(at));
        at = GetNextDlgTabItem(hwnd, at, FALSE);
    } while (at != nullptr && at != first && order.size() < 20);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(GetFocus(), first) << "the window opens with the focus on the first control";

    // With an item chosen, Tab enters the group on that item.
    form.detailgroup.SetItemIndex(2);
    // Demolist is last in the order, so the step from it wraps round to the start, which is now
    // the chosen item and no longer item 0.
    EXPECT_EQ(GetDlgCtrlID(GetNextDlgTabItem(hwnd, Control(kIdDemolist), FALSE)), kIdDetailgroupItem2);
}

// Feeds a key to the window as its message loop does, dialog keys first.
void PressKey(HWND window, UINT key) {
    // The focus is looked up anew for each message. After a Tab key goes down the focus has moved,
    // so the key-up goes to the new control, as it does with a real keyboard.
    for (UINT message : {WM_KEYDOWN, WM_KEYUP}) {
        MSG msg{GetFocus(), message, key, 0, 0, {0, 0}};
        // Tab and Enter are used up by the dialog handling. Space is not, so it is dispatched to
        // the focused button, which counts it as a click when the key comes up again.
        if (!IsDialogMessageA(window, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    Pump();
}

TEST_F(MainWindowTest, TabMovesTheFocusAndEnterOrSpacePressesTheFocusedButton) {
    // The logging FormCreate leaves the form alone, so RzButton2 keeps its initial enabled state
    // and can be reached by Tab without being enabled first.
    OpenLogging();
    SetFocus(Control(ui::kIdUt04demopath));
    PressKey(hwnd, VK_TAB);
    EXPECT_EQ(GetFocus(), Control(ui::kIdRzButton1));
    PressKey(hwnd, VK_RETURN);
    PressKey(hwnd, VK_TAB);
    EXPECT_EQ(GetFocus(), Control(ui::kIdRzButton2));
    PressKey(hwnd, VK_SPACE);
    EXPECT_THAT(log.calls, ElementsAre("FormCreate", "Button1Click", "Button2Click"));
}

// --- The window shows the form's state and feeds the user's changes back ---

TEST_F(MainWindowTest, ShowsWhatFormCreateSetsBeforeTheWindowIsFirstShown) {
    // Both variables start with the wrong answer. If FormCreate never ran, or ran too late to
    // matter, the checks after Open would fail instead of passing on untouched defaults.
    bool visibleDuringCreate = true;
    sys::WindowHost* hostDuringCreate = nullptr;
    ui::FormHandlers handlers = log.Handlers();
    // This replaces the logging entry, so FormCreate leaves no trace in the log. The log must
    // therefore end up wholly empty: a single entry would mean that setting the form's state had
    // raised an event.
    handlers.FormCreate = [&] {
        hostDuringCreate = form.services().host;
        visibleDuringCreate = IsWindowVisible(static_cast<HWND>(hostDuringCreate->Handle())) != FALSE;
        form.ut04demopath.SetText("C:\\Games\\UT2004\\System\\UT2004.exe");
        form.RzButton2.SetEnabled(false);
        form.render.SetItemIndex(0);
        form.detailgroup.SetItemIndex(0);
        form.demolist.SetChecked(6, true);
        form.res.SetChecked(4, true);
        form.SetStatus(kStatusStepOne);
    };
    Open(handlers);
    EXPECT_EQ(hostDuringCreate, window.get()) << "the window is the form's host before FormCreate";
    EXPECT_FALSE(visibleDuringCreate);

    EXPECT_EQ(WindowText(Control(ui::kIdUt04demopath)), "C:\\Games\\UT2004\\System\\UT2004.exe");
    EXPECT_FALSE(IsWindowEnabled(Control(ui::kIdRzButton2)));
    EXPECT_EQ(SendMessageA(Control(ui::kIdRender), CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(SendMessageA(Control(ui::kIdDetailgroupItem0), BM_GETCHECK, 0, 0), BST_CHECKED);
    // LB_GETSEL answers with a positive number for a selected item, 0 for an unselected one and -1
    // on error. Testing for more than 0 keeps an error from passing as a tick.
    EXPECT_GT(SendMessageA(Control(ui::kIdDemolist), LB_GETSEL, 6, 0), 0);
    EXPECT_EQ(SendMessageA(Control(ui::kIdDemolist), LB_GETSELCOUNT, 0, 0), 1);
    EXPECT_GT(SendMessageA(Control(ui::kIdRes), LB_GETSEL, 4, 0), 0);
    EXPECT_EQ(WindowText(Control(ui::kIdLabel4)), kStatusStepOne);
    EXPECT_THAT(log.calls, IsEmpty()) << "no change event for FormCreate's selections";
}

TEST_F(MainWindowTest, ProgramChangesReachTheControls) {
    Open();
    form.demolist.SetChecked(0, true);
    form.demolist.SetChecked(9, true);
    form.res.SetChecked(1, true);
    form.custompipa.SetChecked(true);
    form.demoedit.SetText("C:\\demo.ut2");
    form.custedit.SetText("C:\\my.ini");
    form.resultspathedit.SetText("Default...\\\\UT2004Demo\\Benchmark\\Results");
    form.detailgroup.SetItemIndex(3);
    form.detailgroup.SetItemEnabled(1, false);
    form.RzButton1.SetEnabled(false);
    form.RzButton3.SetEnabled(false);

    HWND demolist = Control(ui::kIdDemolist);
    EXPECT_GT(SendMessageA(demolist, LB_GETSEL, 0, 0), 0);
    EXPECT_GT(SendMessageA(demolist, LB_GETSEL, 9, 0), 0);
    // The count of 2 shows that ticking item 9 left item 0 ticked and that nothing else was
    // selected along the way.
    EXPECT_EQ(SendMessageA(demolist, LB_GETSELCOUNT, 0, 0), 2);
    EXPECT_GT(SendMessageA(Control(ui::kIdRes), LB_GETSEL, 1, 0), 0);
    EXPECT_EQ(SendMessageA(Control(ui::kIdCustompipa), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_FALSE(IsWindowEnabled(Control(ui::kIdCustompipa))) << "shows the tick, still not changeable";
    EXPECT_EQ(WindowText(Control(ui::kIdDemoedit)), "C:\\demo.ut2");
    EXPECT_EQ(WindowText(Control(ui::kIdCustedit)), "C:\\my.ini");
    EXPECT_EQ(WindowText(Control(ui::kIdResultspathedit)), "Default...\\\\UT2004Demo\\Benchmark\\Results");
    EXPECT_EQ(SendMessageA(Control(ui::kIdDetailgroupItem3), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageA(Control(ui::kIdDetailgroupItem0), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_FALSE(IsWindowEnabled(Control(ui::kIdDetailgroupItem1)));
    EXPECT_TRUE(IsWindowEnabled(Control(ui::kIdDetailgroupItem2)));
    EXPECT_FALSE(IsWindowEnabled(Control(ui::kIdRzButton1)));
    EXPECT_FALSE(IsWindowEnabled(Control(ui::kIdRzButton3)));

    // Taking a tick away and enabling the custom-demo box (and with it its button).
    form.demolist.SetChecked(0, false);
    form.demoedit.SetEnabled(true);
    EXPECT_EQ(SendMessageA(demolist, LB_GETSEL, 0, 0), 0);
    EXPECT_TRUE(IsWindowEnabled(Control(ui::kIdDemoedit)));
    EXPECT_TRUE(IsWindowEnabled(Control(ui::kIdDemoeditButton)));
    // A disabled group disables the box inside it too.
    form.detailgroup.SetEnabled(false);
    // As the flag read here is the box's own, false means that disabling the group was carried on
    // to its children and did not stop at the frame around them.
    EXPECT_FALSE(IsWindowEnabled(Control(ui::kIdCustedit)));
    EXPECT_FALSE(IsWindowEnabled(Control(ui::kIdDetailgroupItem0)));
}

// Labels are made at their final size: a self-sizing one as wide as its text and one line
// high, the wrapping one (Label3, 69 wide) as tall as its lines or its 26, whichever is more.
TEST_F(MainWindowTest, LabelsAreMadeAtTheSizeOfTheirText) {
    Open();
    // Works out the size a label should have, in the label's own font; a fresh device context
    // holds the system font until another is selected. A wrapWidth of 0 means one line, whose
    // height comes from the font. Any other value breaks the text at that width, and the height is
    // that of all its lines.
    auto measure = [](HWND label, const char* text, int wrapWidth) {
        HDC dc = GetDC(label);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(label, WM_GETFONT, 0, 0)));
        TEXTMETRICA tm{};
        GetTextMetricsA(dc, &tm);
        RECT r{0, 0, wrapWidth, 0};
        DrawTextA(dc, text, -1, &r, DT_CALCRECT | DT_LEFT | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE));
        SelectObject(dc, old);
        ReleaseDC(label, dc);
        return SIZE{r.right, wrapWidth > 0 ? r.bottom : tm.tmHeight};
    };
    for (auto [id, text] : {std::pair{ui::kIdLabel1, "Results path:"}, std::pair{ui::kIdLabel2, "Unreal Tournament 2004 Demo path:"},
                            std::pair{ui::kIdLabel5, "Custom demo path:"}}) {
        SCOPED_TRACE(text);
        HWND label = Control(id);
        const SIZE fit = measure(label, text, 0);
        RECT r = RectInParent(label);
        EXPECT_GT(fit.cx, 0);
        EXPECT_EQ(r.right - r.left, fit.cx);
        EXPECT_EQ(r.bottom - r.top, fit.cy);
    }
    HWND wrapping = Control(ui::kIdLabel3);
    RECT r = RectInParent(wrapping);
    EXPECT_EQ(r.right - r.left, 69);
    // A text of two 13-pixel lines gives exactly the minimum of 26. With taller lines, or a third
    // one, the measured height takes over.
    EXPECT_EQ(r.bottom - r.top, std::max<LONG>(26, measure(wrapping, "Demo duration", 69).cy));
}

TEST_F(MainWindowTest, StatusLabelMovesToThirtySevenWhenTheGameIsFound) {
    Open();
    HWND label = Control(ui::kIdLabel4);
    form.SetStatus(kStatusStepOne);
    EXPECT_EQ(RectInParent(label).left, 8);
    EXPECT_EQ(WindowText(label), kStatusStepOne);

    form.SetStatus(kStatusFound);
    EXPECT_EQ(RectInParent(label).left, 37);
    EXPECT_EQ(WindowText(label), kStatusFound);
    // The label shows "&&" as one "&": it is a static control with mnemonic processing, sized
    // to the text as drawn.
    EXPECT_FALSE(StyleOf(label) & SS_NOPREFIX);
    HDC dc = GetDC(label);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(label, WM_GETFONT, 0, 0)));
    // The text as it appears on screen, with one "&". GetTextExtentPoint32A does not treat "&" as
    // special, so measuring the stored text with its "&&" would give a width that is one character
    // too large.
    const std::string shown = " *** We found it !  Step two: set the parameters & bench ! ***";
    SIZE size{};
    GetTextExtentPoint32A(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    RECT r = RectInParent(label);
    EXPECT_EQ(r.right - r.left, size.cx);

    form.SetStatus(kStatusSearching);
    EXPECT_EQ(RectInParent(label).left, 37) << "nothing moves it back";
    EXPECT_EQ(WindowText(label), kStatusSearching);
}

TEST_F(MainWindowTest, UserChangesReachTheFormState) {
    OpenLogging();
    // A click on an item of a check list toggles its tick.
    HWND demolist = Control(ui::kIdDemolist);
    RECT item{};
    SendMessageA(demolist, LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&item));
    // Mouse messages carry client coordinates packed into one value, so the middle of the item's
    // rectangle can be used as it is. Press and release are both queued before Pump runs, so the
    // list finds the release waiting.
    const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    PostMessageA(demolist, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(demolist, WM_LBUTTONUP, 0, at);
    Pump();
    EXPECT_TRUE(form.demolist.Checked(3));
    PostMessageA(demolist, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(demolist, WM_LBUTTONUP, 0, at);
    Pump();
    EXPECT_FALSE(form.demolist.Checked(3));

    // The space bar toggles the tick of the item the keyboard is on.
    HWND res = Control(ui::kIdRes);
    SetFocus(res);
    // Moves the keyboard position without selecting the item. The tick on item 2 can then only
    // come from the space bar, and item 0 staying clear shows that the key did not act on the
    // first row.
    SendMessageA(res, LB_SETCARETINDEX, 2, FALSE);
    PostMessageA(res, WM_KEYDOWN, VK_SPACE, 0);
    PostMessageA(res, WM_KEYUP, VK_SPACE, 0);
    Pump();
    EXPECT_TRUE(form.res.Checked(2));
    EXPECT_FALSE(form.res.Checked(0));

    // Typing into a box.
    HWND custedit = Control(ui::kIdCustedit);
    // Posts the finished character and not a key press, so the result does not depend on the
    // keyboard layout or on message translation.
    PostMessageA(custedit, WM_CHAR, 'x', 0);
    Pump();
    EXPECT_EQ(form.custedit.Text(), "x");
    PostMessageA(Control(ui::kIdResultspathedit), WM_CHAR, 'D', 0);
    Pump();
    EXPECT_EQ(form.resultspathedit.Text(), "D");

    // Choosing a detail level.
    SendMessageA(Control(ui::kIdDetailgroupItem2), BM_CLICK, 0, 0);
    Pump();
    EXPECT_EQ(form.detailgroup.ItemIndex(), 2);
    EXPECT_EQ(SendMessageA(Control(ui::kIdDetailgroupItem0), BM_GETCHECK, 0, 0), BST_UNCHECKED);

    // FormCreate came from opening the window. The ticks, the typing and the choice of a radio
    // item change the form's state without adding an entry of their own.
    EXPECT_THAT(log.calls, ElementsAre("FormCreate")) << "none of these runs a handler";
}

TEST_F(MainWindowTest, OnlyTheUsersChoiceOfRendererRaisesTheChangeEvent) {
    OpenLogging();
    HWND render = Control(ui::kIdRender);
    form.render.SetItemIndex(1);
    Pump();
    EXPECT_EQ(SendMessageA(render, CB_GETCURSEL, 0, 0), 1);
    EXPECT_THAT(log.calls, ElementsAre("FormCreate")) << "a selection by the program raises no event";

    // The user moves the selection down with the keyboard.
    SetFocus(render);
    // Goes one step down from index 1, which the program chose above, to index 2. That the
    // program's choice was taken as the starting point is checked along with the event.
    PostMessageA(render, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageA(render, WM_KEYUP, VK_DOWN, 0);
    Pump();
    EXPECT_EQ(form.render.ItemIndex(), 2);
    EXPECT_EQ(form.render.Text(), "Software (CPU bench)");
    EXPECT_THAT(log.calls, ElementsAre("FormCreate", "renderChange"));
}

TEST_F(MainWindowTest, RenderChangeSeesTheNewChoiceAndItsEffectsShow) {
    // The handler runs after the state holds the user's choice, and what it sets shows at once.
    int seenIndex = -2;
    ui::FormHandlers handlers = log.Handlers();
    handlers.renderChange = [&] {
        // Reads the index from the form and not from the control, since the form's copy is what a
        // real handler works with. It would still be old here if the window raised the event
        // before storing the choice.
        seenIndex = form.render.ItemIndex();
        form.detailgroup.SetItemIndex(0);
        for (size_t i = 1; i < 4; ++i) form.detailgroup.SetItemEnabled(i, false);
    };
    Open(handlers);
    HWND render = Control(ui::kIdRender);
    // CB_SETCURSEL does not notify the parent, so the notification a user's choice would cause is
    // sent by hand. It names the control ID and the code in one word each, with the control's
    // handle beside them. SendMessageA returns after the handler has run, so no Pump is needed
    // before the checks.
    SendMessageA(render, CB_SETCURSEL, 2, 0);
    SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(ui::kIdRender, CBN_SELCHANGE), reinterpret_cast<LPARAM>(render));
    EXPECT_EQ(seenIndex, 2);
    EXPECT_EQ(SendMessageA(Control(ui::kIdDetailgroupItem0), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_FALSE(IsWindowEnabled(Control(ui::kIdDetailgroupItem3)));
    EXPECT_TRUE(IsWindowEnabled(Control(ui::kIdCustedit))) << "the custom-file box stays usable";
}

TEST_F(MainWindowTest, ClicksRunTheirHandlers) {
    OpenLogging();
    form.demoedit.SetEnabled(true);  // its picker cannot be clicked while the box is disabled
    struct Case {
        int id;
        const char* handler;
    };
    const Case cases[] = {
        {ui::kIdRzButton1, "Button1Click"},
        {ui::kIdRzButton2, "Button2Click"},
        {ui::kIdRzButton3, "RzButton3Click"},
        {ui::kIdUt04demopathButton, "ut04demopathButtonClick"},
        {ui::kIdCusteditButton, "custeditButtonClick"},
        {ui::kIdDemoeditButton, "demoeditButtonClick"},
        {ui::kIdResultspatheditButton, "resultspatheditButtonClick"},
        {ui::kIdRzToolButton2, "RzToolButton2Click"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        // Drops the entry from opening the window and those of earlier cases, so that the
        // comparison below demands exactly one call, from this click.
        log.calls.clear();
        SendMessageA(Control(c.id), BM_CLICK, 0, 0);
        Pump();
        EXPECT_THAT(log.calls, ElementsAre(c.handler));
    }
    EXPECT_NE(GetFocus(), Control(ui::kIdRzToolButton2)) << "the tool button takes no focus";
}

TEST_F(MainWindowTest, ClosingRunsFormCloseAndEndsTheWindowAlsoDuringABenchmark) {
    OpenLogging();
    // The panel is shown over the controls while a benchmark runs. Showing it here gives the
    // window that look without starting one, to prove that it can still be closed.
    form.HidePanel.SetVisible(true);
    PostMessageA(hwnd, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_THAT(log.calls, ElementsAre("FormCreate", "FormClose"));
    EXPECT_FALSE(IsWindow(hwnd));
    MSG quit;
    // Looks for a quit message without taking it from the queue. One left behind would end the
    // next message loop run on this thread, which could belong to a later test.
    EXPECT_FALSE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) << "no message loop runs to end";
}

// --- The cover panel ---

TEST_F(MainWindowTest, HidePanelCoversEveryControlBelowTheBanner) {
    Open();
    form.RzButton2.SetEnabled(true);
    using namespace ui;
    const int covered[] = {kIdDemolist,      kIdCustompipa,      kIdRzRadioGroup1, kIdRzNumericEdit1, kIdDemoedit,
                           kIdUt04demopath,  kIdRzToolButton2,   kIdResultspathedit, kIdRender,       kIdRes,
                           kIdDetailgroup,   kIdDetailgroupItem0, kIdCustedit,     kIdRzButton1,      kIdRzButton2,
                           kIdLabel2,        kIdJvGradientCaption5};
    // Puts the focus on a control that is about to be covered, so that the test can see it move to
    // the cancel button and, after uncovering, come back.
    SetFocus(Control(kIdRzButton2));
    form.HidePanel.SetVisible(true);
    Pump();
    HWND panel = Control(kIdHidePanel);
    HWND cancel = Control(kIdRzButton3);
    EXPECT_TRUE(IsWindowVisible(panel));
    EXPECT_TRUE(IsWindowVisible(cancel));
    for (int id : covered) {
        SCOPED_TRACE(id);
        HWND control = Control(id);
        // Asks which window a mouse click at the control's centre would reach. The cancel button
        // counts as well as the panel, because it is the panel's child and lies on top of it.
        HWND hit = test::ControlAtCentre(hwnd, control);
        EXPECT_TRUE(hit == panel || hit == cancel) << "mouse cannot reach it";
        if (ClassOf(control) != "Static") {
            EXPECT_FALSE(IsWindowEnabled(control)) << "nor the keyboard";
        }
    }
    EXPECT_EQ(GetFocus(), cancel) << "the focus leaves the covered controls";
    EXPECT_EQ(GetNextDlgTabItem(hwnd, cancel, FALSE), cancel) << "Tab finds nothing else";

    // Banner and status line stay in view and reachable.
    EXPECT_EQ(test::ControlAtCentre(hwnd, Control(kIdImage1)), Control(kIdImage1));
    // The status panel runs from 597 to 622, so 610 falls within it. Whether the point meets the
    // label or the bare panel depends on how long the status text is, hence the two accepted
    // answers.
    HWND status = test::ControlAt(hwnd, POINT{300, 610});
    EXPECT_TRUE(status == Control(kIdPanel1) || status == Control(kIdLabel4));

    // Uncovering gives every control its own state back.
    form.RzButton1.SetEnabled(false);
    form.HidePanel.SetVisible(false);
    Pump();
    EXPECT_FALSE(IsWindowVisible(panel));
    EXPECT_TRUE(IsWindowEnabled(Control(kIdRzButton2)));
    EXPECT_FALSE(IsWindowEnabled(Control(kIdRzButton1))) << "changed while covered";
    EXPECT_TRUE(IsWindowEnabled(Control(kIdDemolist)));
    // These two were disabled before the cover went up. They show that uncovering restores the
    // former state and does not simply enable everything.
    EXPECT_FALSE(IsWindowEnabled(Control(kIdDemoedit)));
    EXPECT_FALSE(IsWindowEnabled(Control(kIdCustompipa)));
    EXPECT_EQ(test::ControlAtCentre(hwnd, Control(kIdRzButton2)), Control(kIdRzButton2));
    EXPECT_EQ(GetFocus(), Control(kIdRzButton2)) << "the focus goes back where it was";
}

// --- The context menu ---

// Watches for the context menu of this thread, notes its items and picks one with the keyboard
// (or closes it when `pick` is -1).
struct MenuProbe {
    // Position of the item to choose, counted from 0.
    int pick = -1;
    bool seen = false;
    std::vector<std::string> items;
    std::vector<int> ids;
};
// A timer callback is given no data of its own, so the probe in use is handed over through this
// pointer. It is null except while RightClick is running.
MenuProbe* g_menuProbe = nullptr;

// Passes back the first visible menu window through the pointer in lp. "#32768" is the system's
// class name for menus, and returning FALSE ends the search once one is found.
BOOL CALLBACK FindMenuWindow(HWND hwnd, LPARAM lp) {
    if (ClassOf(hwnd) == "#32768" && IsWindowVisible(hwnd)) {
        *reinterpret_cast<HWND*>(lp) = hwnd;
        return FALSE;
    }
    return TRUE;
}

// Runs from a timer because an open menu has a message loop of its own: the test's code is held up
// until the menu closes, but timer messages are still delivered. Ticks that come before the menu
// is up return early and leave the timer going.
VOID CALLBACK InspectMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND menuWindow = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &FindMenuWindow, reinterpret_cast<LPARAM>(&menuWindow));
    if (menuWindow == nullptr || g_menuProbe == nullptr) return;
    // Stops the timer as soon as the menu is found, since another tick would list the items a
    // second time and post the keys again.
    KillTimer(nullptr, timer);
    MenuProbe& probe = *g_menuProbe;
    probe.seen = true;
    // The window on screen and the menu it shows are separate objects; this message asks the
    // window for its menu's handle, which the item calls need.
    HMENU menu = reinterpret_cast<HMENU>(SendMessageA(menuWindow, MN_GETHMENU, 0, 0));
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[256] = {};
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        probe.items.emplace_back(text);
        probe.ids.push_back(static_cast<int>(GetMenuItemID(menu, i)));
    }
    if (probe.pick < 0) {
        EndMenu();
        return;
    }
    // A menu opened with the mouse starts with nothing highlighted, so the first Down reaches item
    // 0 and pick + 1 presses are needed: one for item 0, two for item 1.
    for (int i = 0; i <= probe.pick; ++i) PostMessageA(menuWindow, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageA(menuWindow, WM_KEYDOWN, VK_RETURN, 0);
}

// Right-clicks `target` at its client point `at` and handles the menu that opens.
MenuProbe RightClick(HWND target, POINT at, int pick) {
    MenuProbe probe;
    probe.pick = pick;
    // Set before the timer and the clicks, so the probe is in place by the first tick.
    g_menuProbe = &probe;
    // Without a window the ID passed in is ignored and the system makes up a new one. The callback
    // receives that ID and uses it to stop the timer.
    SetTimer(nullptr, 0, 20, &InspectMenu);
    PostMessageA(target, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
    PostMessageA(target, WM_RBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    sys::PumpMessagesUntil([&] { return probe.seen; }, 5000);
    // The probe is marked as seen while the menu is still open. This second round delivers the
    // posted keys' effects and the chosen command before the caller looks at the result.
    Pump();
    // The probe is local to this call, so the pointer is cleared before it goes; a tick that comes
    // later finds null and does nothing.
    g_menuProbe = nullptr;
    return probe;
}

TEST_F(MainWindowTest, ContextMenuCommandsOpenMailAndWebPageThroughTheShell) {
    Open();
    MenuProbe mail = RightClick(Control(ui::kIdImage1), POINT{20, 20}, 0);
    ASSERT_TRUE(mail.seen);
    EXPECT_THAT(mail.items, ElementsAre("Mail to me!", kMakerWebAddress));
    MenuProbe site = RightClick(Control(ui::kIdImage1), POINT{20, 20}, 1);

    // Stops the test unless both commands reached the shell, since the lines below index the
    // recorded calls directly.
    ASSERT_EQ(services.shell.calls.size(), 2u);
    EXPECT_EQ(services.shell.calls[0].owner, hwnd);
    EXPECT_EQ(services.shell.calls[0].target, std::string("mailto:") + kMakerContactAddress);
    EXPECT_EQ(services.shell.calls[0].showCommand, SW_SHOW);
    EXPECT_EQ(services.shell.calls[1].owner, hwnd);
    EXPECT_EQ(services.shell.calls[1].target, kMakerWebAddress);
    EXPECT_EQ(services.shell.calls[1].showCommand, SW_SHOWNORMAL);
}

TEST_F(MainWindowTest, ContextMenuOpensOnWindowBannerStatusLineAndDetailGroupAlsoWhileCovered) {
    Open();
    struct Place {
        const char* name;
        HWND target;
        POINT at;
    };
    // The points are in each target's own client area and chosen to miss its children. For the
    // window, 116 lies between the banner's lower edge at 8 + 103 = 111 and the first strip at
    // 125; in the detail group, 10 is left of the radio items, which start at 50.
    const Place open[] = {
        {"window", hwnd, {300, 116}},
        {"Image1", Control(ui::kIdImage1), {10, 10}},
        {"Panel1", Control(ui::kIdPanel1), {500, 12}},
        {"detailgroup", Control(ui::kIdDetailgroup), {10, 60}},
    };
    for (const Place& p : open) {
        SCOPED_TRACE(p.name);
        EXPECT_TRUE(RightClick(p.target, p.at, -1).seen);
    }

    form.HidePanel.SetVisible(true);
    Pump();
    const Place covered[] = {
        {"HidePanel", Control(ui::kIdHidePanel), {100, 100}},
        {"Image1", Control(ui::kIdImage1), {10, 10}},
        {"Panel1", Control(ui::kIdPanel1), {500, 12}},
    };
    for (const Place& p : covered) {
        SCOPED_TRACE(std::string("covered, ") + p.name);
        EXPECT_TRUE(RightClick(p.target, p.at, -1).seen);
    }
    EXPECT_THAT(services.shell.calls, IsEmpty()) << "closing the menu runs nothing";
}

// --- When the window cannot be made ---

// Refuses the creation of the child window with one control ID, as a CBT hook may, leaving
// a chosen error as the thread's last error: a stand-in for the system running out of something.
struct Refusal {
    // ID of the child window to refuse.
    int id = 0;
    DWORD error = 0;
};
// Global because a hook procedure has no parameter through which the test could pass it.
Refusal refusal;

// Called before each window of the thread is made; a result other than 0 makes that creation fail.
// For a child window the menu field holds the control ID, while for other windows it is a real
// menu handle, so WS_CHILD is checked before the two are compared.
LRESULT CALLBACK RefuseCreation(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTA* cs = reinterpret_cast<CBT_CREATEWNDA*>(lp)->lpcs;
        if ((cs->style & WS_CHILD) && cs->hMenu == reinterpret_cast<HMENU>(static_cast<INT_PTR>(refusal.id))) {
            SetLastError(refusal.error);
            return 1;
        }
    }
    return CallNextHookEx(nullptr, code, wp, lp);
}

TEST_F(MainWindowTest, TheFirstControlThatCannotBeMadeIsNamedWithTheSystemsReason) {
    struct Case {
        int refused;
        const char* named;
    };
    const Case cases[] = {
        {ui::kIdRes, "res"},
        // Parts of a control: the reason must survive the rest of the control's set-up.
        {ui::kIdCusteditButton, "custedit"},
        {ui::kIdDetailgroupItem2, "detailgroup"},
    };
    for (const Case& c : cases) {
        // A reason that nothing else would leave behind.
        refusal = {c.refused, ERROR_NOT_ENOUGH_QUOTA};
        // Limited to this thread, so other programs' windows are not affected, and no module is
        // needed as the procedure is part of this process.
        HHOOK hook = SetWindowsHookExA(WH_CBT, &RefuseCreation, nullptr, GetCurrentThreadId());
        ASSERT_NE(hook, nullptr);
        log.calls.clear();
        // Made directly, since Open insists on a window handle and here there must be none. The
        // hook is removed right after, before any check can end the test and leave it in place.
        auto failed = std::make_unique<ui::MainWindow>(form, log.Handlers());
        UnhookWindowsHookEx(hook);

        EXPECT_EQ(failed->Handle(), nullptr) << c.named;
        // For the two parts the message must name the control they belong to: refusing the "..."
        // button of custedit is reported as "custedit", followed by the system's text for the
        // planted error.
        EXPECT_EQ(failed->Failure().message(), std::string("The window's controls could not be created: ") + c.named +
                                                   ": " + sys::SystemErrorText(ERROR_NOT_ENOUGH_QUOTA));
        EXPECT_EQ(FindWindowA("TForm1", nullptr), nullptr) << "the half-made window is gone";
        EXPECT_THAT(log.calls, IsEmpty()) << "no FormCreate for a window that is not there";
        // The failed window is destroyed at the end of this round, so the form must not be left
        // with it as its host.
        EXPECT_NE(form.services().host, failed.get());
    }
}

// --- The look ---

TEST_F(MainWindowTest, LooksAsDrawnAndSavesAScreenshot) {
    // As a user's window looks: a game found, some demos and resolutions ticked.
    test::WriteBytes(services.exeFolder / "Framewright.ini",
                     "[ExePath]\r\nPath=C:\\UT2004Demo\\System\\UT2004.exe\r\n[Demo]\r\nB1=1\r\nB4=1\r\nF4=1\r\n"
                     "[Render]\r\nRender=Direct3D\r\n[Detail Level]\r\nDetail=Maximum\r\n"
                     "[Resolution]\r\n800=1\r\n1024=1\r\n[Results Path]\r\nPath=" +
                         std::string(settings::kResultsPathMarker) + "\r\n");
    // The settings file has to be in place by now, because FormCreate runs within Open and decides
    // what the window first shows.
    Open();
    window->Repaint();
    test::Picture shot = test::CaptureClient(hwnd);
    // The result is not checked because the call also fails when the folder already exists. A
    // folder that is really missing shows up in the next line, when the picture cannot be saved.
    CreateDirectoryA("C:\\screenshots", nullptr);
    EXPECT_TRUE(test::SaveBmp(shot, "C:\\screenshots\\main-window.bmp"));

    // A header strip: black at its left edge, white at its right, its caption in white.
    auto grey = [](COLORREF c) { return GetGValue(c); };
    // The strip covers x from 8 to 294, as 8 + 287 is the first pixel past it, so 8 + 286 is its
    // last. Row 150 lies below the caption's rows, which keeps the text out of the samples.
    EXPECT_EQ(shot.At(8, 150), RGB(0, 0, 0));
    EXPECT_EQ(shot.At(8 + 286, 150), RGB(255, 255, 255));
    // At 143 of 286 the blend is half way, 127.5 of 255. The margin of 4 allows for the way the
    // gradient is cut into steps.
    EXPECT_NEAR(grey(shot.At(8 + 143, 150)), 128, 4) << "mid-way grey";
    bool whiteText = false;
    // Looks for any white pixel, as the exact shapes depend on the font. It stays at the strip's
    // dark end: at x = 59 the gradient has only reached about 51 / 286 of 255, or 45, so white
    // there must come from the text.
    for (int x = 18; x < 60 && !whiteText; ++x) {
        for (int y = 133; y < 146 && !whiteText; ++y) whiteText = shot.At(x, y) == RGB(255, 255, 255);
    }
    EXPECT_TRUE(whiteText) << "caption drawn from 10, 8";
    // The banner at 81, 8 shows the picture's own pixels, read here straight from the resource
    // (a 24-bit bitmap, bottom row first).
    HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(FW_RES_BANNER), MAKEINTRESOURCEA(2) /* RT_BITMAP */);
    ASSERT_NE(found, nullptr);
    const auto* header = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(nullptr, found)));
    // Needed for the reading below: a 24-bit bitmap has no colour table, so the pixels start right
    // after the header and take three bytes each.
    ASSERT_EQ(header->biBitCount, 24);
    const auto* pixels = reinterpret_cast<const unsigned char*>(header) + header->biSize;
    // Bitmap rows are padded to a multiple of 4 bytes. For a width of 382 that is 1146 bytes of
    // pixels, + 3 = 1149, cut down to 1148.
    const int stride = (header->biWidth * 3 + 3) & ~3;
    int differing = 0;
    // Samples every seventh row and every fifth column, and counts the mismatches so that a wrong
    // picture gives one failure with a number and not thousands.
    for (int y = 0; y < header->biHeight; y += 7) {
        for (int x = 0; x < header->biWidth; x += 5) {
            // Row 0 on screen is the last one stored, hence biHeight - 1 - y. Each pixel is stored
            // as blue, green, red, so the bytes are handed to RGB in reverse.
            const unsigned char* p = pixels + (header->biHeight - 1 - y) * stride + x * 3;
            differing += shot.At(81 + x, 8 + y) == RGB(p[2], p[1], p[0]) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);
    // White background, and the buttons' face colour.
    EXPECT_EQ(shot.At(300, 116), RGB(255, 255, 255));
    EXPECT_EQ(shot.At(40, 563), RGB(244, 244, 240));
    // The tool button's glyph: its green arrow shows, its magenta background does not.
    int green = 0;
    // Counted by a range of colours and not one exact value, so that pixels where the background
    // was mixed with its surroundings are caught too. The loops cover the button's 22 by 22 pixels
    // at 267, 501.
    int magenta = 0;
    for (int x = 267; x < 289; ++x) {
        for (int y = 501; y < 523; ++y) {
            green += shot.At(x, y) == RGB(33, 161, 33) ? 1 : 0;
            const COLORREF c = shot.At(x, y);
            magenta += GetRValue(c) > 160 && GetGValue(c) < 100 && GetBValue(c) > 160 ? 1 : 0;
        }
    }
    EXPECT_GT(green, 5);
    EXPECT_EQ(magenta, 0) << "nor any blend of it";
    EXPECT_EQ(shot.At(268, 502), RGB(255, 255, 255));
    // The status text in red.
    bool red = false;
    // Starts at 37, where the label stands once the game is found, and at row 603, which is the
    // panel's top at 597 plus the label's 6. Any pure red pixel will do, as the letter shapes
    // depend on the font.
    for (int x = 37; x < 300 && !red; ++x) {
        for (int y = 603; y < 616 && !red; ++y) red = shot.At(x, y) == RGB(255, 0, 0);
    }
    EXPECT_TRUE(red);
}

}  // namespace
}  // namespace fw
