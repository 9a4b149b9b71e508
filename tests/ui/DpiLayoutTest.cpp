// The main window on a display of more than 96 DPI (the prefix's LogPixels, set by its setup
// script): the layout grows with the display, every text fits its control as the control's own
// font measures it, no two controls overlap that do not overlap at 96 DPI, and the window holds
// them all. At 96 DPI the window's own tests check every rectangle.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "support/TestSupport.h"
#include "support/WindowProbe.h"
#include "ui/ControlIds.h"
#include "ui/Layout.h"
#include "ui/MainWindow.h"

namespace fw {
namespace {

using test::FindControl;
using test::RectInParent;
using test::WindowText;

int Dpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

int At(int pixels) { return MulDiv(pixels, Dpi(), 96); }

// The size of `text` in the control's own font, measured on the control's own device context.
SIZE TextSize(HWND control, const std::string& text) {
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return size;
}

SIZE ClientSize(HWND control) {
    RECT r;
    GetClientRect(control, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

std::string Name(int id) { return ui::Row(static_cast<ui::ControlId>(id)).name; }

class DpiLayout : public ::testing::Test {
protected:
    void SetUp() override {
        ui::InitializeApplication();
        ASSERT_GT(Dpi(), 96) << "the prefix's LogPixels did not take";
        window = std::make_unique<ui::MainWindow>(form);
        hwnd = static_cast<HWND>(window->Handle());
        ASSERT_NE(hwnd, nullptr);
        window->Show();
        test::Pump();
    }
    void TearDown() override {
        if (window) PostMessageA(hwnd, WM_CLOSE, 0, 0);
        test::Pump();
        window.reset();
    }
    HWND Control(int id) const { return FindControl(hwnd, id); }

    // Text of `width` x `height` with `insetX`, `insetY` on each side fits the control's client.
    void ExpectFits(int id, const std::string& text, int insetX, int insetY) const {
        const HWND c = Control(id);
        const SIZE need = TextSize(c, text);
        const SIZE have = ClientSize(c);
        EXPECT_LE(need.cx + 2 * insetX, have.cx) << Name(id) << ": \"" << text << "\" is cut short";
        EXPECT_LE(need.cy + 2 * insetY, have.cy) << Name(id) << ": \"" << text << "\" is cut off below";
    }

    test::TestServices services;
    TForm1 form{services.Get()};
    std::unique_ptr<ui::MainWindow> window;
    HWND hwnd = nullptr;
};

TEST_F(DpiLayout, TheWindowGrowsWithTheDisplayAndHoldsEveryControl) {
    const SIZE client = ClientSize(hwnd);
    EXPECT_EQ(client.cx, At(ui::kClientWidth));
    EXPECT_EQ(client.cy, At(ui::kClientHeight));
    for (HWND c = GetWindow(hwnd, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        const RECT r = RectInParent(c);
        SCOPED_TRACE(Name(GetDlgCtrlID(c)));
        EXPECT_GE(r.left, 0);
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.right, client.cx);
        EXPECT_LE(r.bottom, client.cy);
    }
    // Positions from the layout, grown with the display.
    const RECT demos = RectInParent(Control(ui::kIdDemolist));
    EXPECT_EQ(demos.left, At(16));
    EXPECT_EQ(demos.top, At(160));
    EXPECT_EQ(demos.right, At(16 + 273));
    EXPECT_EQ(demos.bottom, At(160 + 89));
    // The banner's picture (382 x 103) grown with it.
    const RECT banner = RectInParent(Control(ui::kIdImage1));
    EXPECT_EQ(banner.right - banner.left, At(382));
    EXPECT_EQ(banner.bottom - banner.top, At(103));
}

TEST_F(DpiLayout, EveryTextFitsItsControl) {
    using namespace ui;
    // Labels, buttons, strips (text inset as they draw it), group captions.
    for (int id : {kIdLabel1, kIdLabel2, kIdLabel5}) ExpectFits(id, WindowText(Control(id)), 0, 0);
    {
        const HWND label3 = Control(kIdLabel3);
        HDC dc = GetDC(label3);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(label3, WM_GETFONT, 0, 0)));
        RECT wrapped{0, 0, ClientSize(label3).cx, 0};
        DrawTextA(dc, "Demo duration", -1, &wrapped, DT_CALCRECT | DT_WORDBREAK);
        SelectObject(dc, old);
        ReleaseDC(label3, dc);
        EXPECT_LE(wrapped.right, ClientSize(label3).cx);
        EXPECT_LE(wrapped.bottom, ClientSize(label3).cy) << "Label3 is cut off below";
    }
    for (int id : {kIdRzButton1, kIdRzButton2, kIdRzButton3}) ExpectFits(id, WindowText(Control(id)), At(4), At(2));
    for (int id : {kIdJvGradientCaption1, kIdJvGradientCaption2, kIdJvGradientCaption3, kIdJvGradientCaption4,
                   kIdJvGradientCaption5, kIdJvGradientCaption6}) {
        const std::string text = WindowText(Control(id));
        const SIZE need = TextSize(Control(id), text);
        const SIZE have = ClientSize(Control(id));
        EXPECT_LE(At(10) + need.cx, have.cx) << Name(id);
        EXPECT_LE(At(8) + need.cy, have.cy) << Name(id);
    }
    ExpectFits(kIdRzRadioGroup1, WindowText(Control(kIdRzRadioGroup1)), At(8), 0);

    // Radio items: the round mark and its gap before the text.
    for (int group : {kIdDetailgroup, kIdRzRadioGroup1}) {
        for (HWND item = GetWindow(Control(group), GW_CHILD); item != nullptr; item = GetWindow(item, GW_HWNDNEXT)) {
            char cls[16] = {};
            GetClassNameA(item, cls, sizeof cls);
            if (lstrcmpiA(cls, "Button") != 0) continue;
            const std::string text = WindowText(item);
            const SIZE need = TextSize(item, text);
            const SIZE have = ClientSize(item);
            EXPECT_LE(At(13 + 6) + need.cx, have.cx) << Name(group) << ": \"" << text << "\"";
            EXPECT_LE(need.cy, have.cy) << Name(group) << ": \"" << text << "\"";
        }
    }

    // The lists' items beside their tick boxes, within a column; the item rows as tall as the text.
    for (int id : {kIdDemolist, kIdRes}) {
        const HWND list = Control(id);
        const bool columns = (GetWindowLongA(list, GWL_STYLE) & LBS_MULTICOLUMN) != 0;
        // A single column is as wide as the list, or as its scrolling width where that is more.
        const int columnWidth =
            columns ? ClientSize(list).cx / 2
                    : std::max<int>(ClientSize(list).cx, static_cast<int>(SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0)));
        const int itemHeight = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
        for (const std::string& item : test::ListItems(list)) {
            const SIZE need = TextSize(list, item);
            EXPECT_LE(At(2 + 13 + 4) + need.cx, columnWidth) << Name(id) << ": \"" << item << "\"";
            EXPECT_LE(need.cy, itemHeight) << Name(id) << ": \"" << item << "\"";
        }
        if (columns) {
            const int rows = (static_cast<int>(test::ListItems(list).size()) + 1) / 2;
            EXPECT_LE(rows * itemHeight, ClientSize(list).cy) << Name(id) << ": the last row is cut off";
        }
    }

    // The renderer box: each choice beside the drop-down arrow.
    const HWND render = Control(kIdRender);
    const int arrow = GetSystemMetrics(SM_CXVSCROLL);
    for (const std::string& item : form.render.Items()) {
        EXPECT_LE(TextSize(render, item).cx + arrow + At(6), ClientSize(render).cx) << "render: \"" << item << "\"";
    }
    EXPECT_GE(static_cast<int>(SendMessageA(render, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0)),
              TextSize(render, "Direct3D").cy);

    // The boxes: a line of text above and below, and their buttons' "...".
    for (int id : {kIdDemoedit, kIdUt04demopath, kIdResultspathedit, kIdRzNumericEdit1}) {
        EXPECT_LE(TextSize(Control(id), "Xg").cy, ClientSize(Control(id)).cy) << Name(id);
    }
    for (int id : {kIdDemoeditButton, kIdUt04demopathButton, kIdResultspatheditButton, kIdCusteditButton}) {
        ExpectFits(id, "...", 1, 0);
    }

    // The status line takes its longest texts within its panel.
    const int panel = ClientSize(Control(kIdPanel1)).cx;
    for (const std::string& status : {std::string(kStatusStepOne), std::string(kStatusNotFound)}) {
        form.SetStatus(status);
        test::Pump();
        const RECT r = RectInParent(Control(kIdLabel4));
        EXPECT_LE(r.right, panel) << status;
        ExpectFits(kIdLabel4, WindowText(Control(kIdLabel4)), 0, 0);
        const RECT bar = RectInParent(Control(kIdPanel1));
        EXPECT_LE(r.bottom, bar.bottom - bar.top) << "the status line is cut off below";
    }
}

// Two controls that lie apart at 96 DPI lie apart at any DPI: the rows of the layout that
// overlap by design (a tick on its strip, a button on its box, a list on its bevel) may.
TEST_F(DpiLayout, NoTwoControlsOverlapThatLieApartAt96) {
    auto designed = [](int a, int b) {
        const ui::Placement pa = ui::Row(static_cast<ui::ControlId>(a)).at;
        const ui::Placement pb = ui::Row(static_cast<ui::ControlId>(b)).at;
        if (pa.width == 0 || pb.width == 0) return false;  // labels and the banner size themselves
        RECT ra{pa.left, pa.top, pa.left + pa.width, pa.top + pa.height};
        RECT rb{pb.left, pb.top, pb.left + pb.width, pb.top + pb.height};
        RECT both;
        return IntersectRect(&both, &ra, &rb) != FALSE;
    };
    std::vector<HWND> shown;
    for (HWND c = GetWindow(hwnd, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        if (IsWindowVisible(c)) shown.push_back(c);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const RECT a = RectInParent(shown[i]);
            const RECT b = RectInParent(shown[j]);
            RECT both;
            if (!IntersectRect(&both, &a, &b)) continue;
            const int ia = GetDlgCtrlID(shown[i]);
            const int ib = GetDlgCtrlID(shown[j]);
            EXPECT_TRUE(designed(ia, ib)) << Name(ia) << " overlaps " << Name(ib);
        }
    }
}

// The README's picture at this DPI, from a user's window: a game found, some demos ticked.
TEST_F(DpiLayout, LooksAsDrawnAndSavesAScreenshot) {
    test::WriteBytes(services.exeFolder / "Framewright.ini",
                     "[ExePath]\r\nPath=C:\\UT2004Demo\\System\\UT2004.exe\r\n[Demo]\r\nB1=1\r\nB4=1\r\nF4=1\r\n"
                     "[Render]\r\nRender=Direct3D\r\n[Detail Level]\r\nDetail=Maximum\r\n"
                     "[Resolution]\r\n800=1\r\n1024=1\r\n");
    window.reset();
    TForm1 shown(services.Get());
    ui::MainWindow again(shown);
    const HWND h = static_cast<HWND>(again.Handle());
    again.Show();
    test::Pump();
    again.Repaint();
    test::Picture shot = test::CaptureClient(h);
    CreateDirectoryA("C:\\screenshots", nullptr);
    EXPECT_TRUE(test::SaveBmp(shot, "C:\\screenshots\\main-window-" + std::to_string(Dpi()) + ".bmp"));
    // A header strip grown with the display: black at its left edge, white at its right.
    EXPECT_EQ(shot.At(At(8), At(150)), RGB(0, 0, 0));
    EXPECT_EQ(shot.At(At(8 + 287) - 1, At(150)), RGB(255, 255, 255));
    PostMessageA(h, WM_CLOSE, 0, 0);
    test::Pump();
}

}  // namespace
}  // namespace fw
