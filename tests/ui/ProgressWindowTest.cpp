// The window during a benchmark of the stand-in game: the covering panel's progress bar and
// line, read through the controls each time the program changes them, and no progress control
// before or after the benchmark; a picture of the panel a quarter done stays in the
// build's bin folder (progress-window.bmp). The clock stands still, so the time left comes from
// the demos' usual lengths: Botmatch - Rankin 80 s and Flyby - Rankin 70 s, 20 s more for each
// game run, and 7 s of pauses a pass: 197 s a pass, 98.5 s a run.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "app/Unit1.h"
#include "engine/EngineTexts.h"
#include "support/StandInGame.h"
#include "support/TestSupport.h"
#include "support/WindowProbe.h"
#include "sys/MessageLoop.h"
#include "ui/ControlIds.h"
#include "ui/FormHandlers.h"
#include "ui/MainWindow.h"

namespace fw {
namespace {

struct Seen {
    int low, high, position;
    bool barVisible;
    std::string line;
    bool operator==(const Seen& o) const {
        return low == o.low && high == o.high && position == o.position && barVisible == o.barVisible &&
               line == o.line;
    }
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "[" << s.low << ".." << s.high << " at " << s.position << (s.barVisible ? "" : " hidden") << ", \""
               << s.line << "\"]";
}

TEST(ProgressWindow, TheBarAndTheLineFollowEachGameRun) {
    ui::InitializeApplication();
    test::StandInGame game;
    game.SetControl("[StandIn]\r\nRunTimeMs=200\r\n");
    test::TestServices services;
    TForm1 form(services.Get());
    ui::MainWindow window(form, ui::FormHandlers::Of(form));
    HWND hwnd = static_cast<HWND>(window.Handle());
    ASSERT_NE(hwnd, nullptr);
    window.Show();
    test::Pump();
    test::AimFormAt(form, game);
    form.demolist.SetChecked(3, true);  // Botmatch - Rankin
    form.demolist.SetChecked(8, true);  // Flyby - Rankin
    form.res.SetChecked(0, true);
    form.res.SetChecked(1, true);
    EXPECT_EQ(test::FindControl(hwnd, ui::kIdProgressBar1), nullptr) << "no bar before the first benchmark";
    EXPECT_FALSE(IsWindowVisible(test::FindControl(hwnd, ui::kIdProgressLine1)));

    // Each change the program makes to the line, as the controls then show it.
    std::vector<Seen> seen;
    auto read = [&] {
        HWND bar = test::FindControl(hwnd, ui::kIdProgressBar1);
        PBRANGE range{};
        if (bar != nullptr) SendMessageA(bar, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
        const int position = bar != nullptr ? static_cast<int>(SendMessageA(bar, PBM_GETPOS, 0, 0)) : -1;
        HWND line = test::FindControl(hwnd, ui::kIdProgressLine1);
        seen.push_back({range.iLow, range.iHigh, position, bar != nullptr && IsWindowVisible(bar) != FALSE,
                        IsWindowVisible(line) ? test::WindowText(line) : "(hidden)"});
        if (seen.size() == 2 && bar != nullptr) {
            // A quarter done: the bar's first quarter is drawn in something other than the panel's white.
            RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            const test::Picture picture = test::CaptureClient(hwnd);
            const RECT r = test::RectInParent(bar);
            POINT inside{r.left + (r.right - r.left) / 8, (r.top + r.bottom) / 2};
            MapWindowPoints(GetParent(bar), hwnd, &inside, 1);
            EXPECT_NE(picture.At(inside.x, inside.y), RGB(255, 255, 255)) << "the bar's filled part";
            test::SaveBmp(picture, test::ProgramFolder() + "progress-window.bmp");
        }
    };
    auto shown = form.ProgressLine1.viewChanged;
    form.ProgressLine1.viewChanged = [&] {
        shown();
        read();
    };

    form.Button2Click();
    ASSERT_TRUE(sys::PumpMessagesUntil([&] { return !form.HidePanel.Visible(); }, 60000)) << form.Label4.Caption();
    const std::vector<Seen> expected = {
        {0, 4, 0, true, "Pass 1 of 2 (640 \xD7 480), demo 1 of 2, about 7 min left"},
        {0, 4, 1, true, "Pass 1 of 2 (640 \xD7 480), demo 2 of 2, about 5 min left"},
        {0, 4, 2, true, "Pass 1 of 2 (640 \xD7 480), demo 2 of 2, about 3 min left"},
        {0, 4, 2, true, "Pass 2 of 2 (800 \xD7 600), demo 1 of 2, about 3 min left"},
        {0, 4, 3, true, "Pass 2 of 2 (800 \xD7 600), demo 2 of 2, about 2 min left"},
        {0, 4, 4, true, "Pass 2 of 2 (800 \xD7 600), demo 2 of 2, almost done"},
        {0, 0, 0, false, "(hidden)"},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(form.Label4.Caption(), kStatusSuccess);
    form.ProgressLine1.viewChanged = shown;
    PostMessageA(hwnd, WM_CLOSE, 0, 0);
    test::Pump();
}

}  // namespace
}  // namespace fw
