// The benchmark's fixed pauses as the program waits them out in its window: full length, with the
// window's messages handled throughout, so that it paints, answers and takes a Cancel meanwhile,
// and nothing it handles then (a close, a press of the covered "Benchmark !") lets the
// benchmark run on or start again inside itself.

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "EndToEnd.h"
#include "engine/EngineTexts.h"
#include "engine/Pauses.h"
#include "sys/BackgroundWork.h"
#include "sys/MessageLoop.h"
#include "sys/Services.h"
#include "ui/ControlIds.h"

namespace fw {
namespace {

// What another thread (as the system does for its "not responding" check) meets while the
// window waits between two passes.
struct Probe {
    std::vector<DWORD> answerMs;  // each message's round trip; kNoAnswer where none came in time
    std::string statusAfterCancel;
    DWORD cancelAnsweredAfterMs = 0;  // counted from the pause's start
};
constexpr DWORD kNoAnswer = 0xFFFFFFFF;
constexpr UINT kAnswerWithinMs = 100;

bool Send(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT timeoutMs, DWORD_PTR* result = nullptr) {
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutA(hwnd, msg, wp, lp, SMTO_NORMAL, timeoutMs, result ? result : &ignored) != 0;
}

TEST_F(EndToEnd, TheWindowAnswersDuringThePauseBetweenPassesAndTakesACancelThere) {
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n");
    Open({1}, {1, 2});
    sys::PlatformServices program;
    waitOut = program.Get().pause;
    Probe probe;
    std::unique_ptr<sys::BackgroundWork> prober;
    DWORD pauseStart = 0;
    atPause = [&](unsigned ms) {
        if (ms != kPauseAfterPass) return;
        pauseStart = GetTickCount();
        const HWND cancel = Control(ui::kIdRzButton3);
        const HWND status = Control(ui::kIdLabel4);
        prober = std::make_unique<sys::BackgroundWork>([&probe, main = hwnd, cancel, status, pauseStart] {
            for (int i = 0; i < 8; ++i) {
                Sleep(250);
                const DWORD sent = GetTickCount();
                probe.answerMs.push_back(Send(main, WM_NULL, 0, 0, kAnswerWithinMs) ? GetTickCount() - sent : kNoAnswer);
            }
            // The user's click, as the button itself takes it.
            if (Send(cancel, BM_CLICK, 0, 0, 2000)) probe.cancelAnsweredAfterMs = GetTickCount() - pauseStart;
            char text[256] = {};
            if (Send(status, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), 2000)) {
                probe.statusAfterCancel = text;
            }
        });
    };
    Click(ui::kIdRzButton2);
    const bool ended = WaitForTheEnd();
    const DWORD pauseToEnd = GetTickCount() - pauseStart;
    prober.reset();  // waited for
    ASSERT_TRUE(ended) << Status();

    ASSERT_EQ(probe.answerMs.size(), 8u) << "the pause after the first pass was never reached";
    for (size_t i = 0; i < probe.answerMs.size(); ++i) {
        EXPECT_NE(probe.answerMs[i], kNoAnswer) << "message " << i << " unanswered for " << kAnswerWithinMs << " ms";
    }
    // The click took effect at once, inside the pause...
    EXPECT_EQ(probe.statusAfterCancel, kStatusInterrupted);
    EXPECT_GT(probe.cancelAnsweredAfterMs, 0u);
    EXPECT_LT(probe.cancelAnsweredAfterMs, kPauseAfterPass);
    // ...and the benchmark ended as cancelled at the pass's end, after both pauses in full.
    EXPECT_EQ(pauses, (std::vector<unsigned>{kPauseAfterSetup, kPauseBeforeRun, kPauseAfterPass, kPauseBeforeNextPass}));
    EXPECT_GE(pauseToEnd, kPauseAfterPass + kPauseBeforeNextPass - 50);
    EXPECT_EQ(Status(), kStatusInterrupted);
    EXPECT_EQ(RunResolutions(), (std::vector<std::string>{"800x600"}));
    EXPECT_TRUE(services.shell.calls.empty()) << "a cancelled benchmark writes no report";
    EXPECT_FALSE(Covered());
}

// A message handled during one of the pauses (counted from 0 in the order they come: after the
// setup, before the first run, after the first pass, before the next pass).
struct DuringAPause {
    const char* what;
    size_t pause;
    bool close;  // the window is closed; otherwise the covered "Benchmark !" is pressed
    std::vector<std::string> runs;
    size_t reportsOpened;
};

void PrintTo(const DuringAPause& row, std::ostream* os) { *os << row.what; }

class MessageDuringAPause : public EndToEnd, public ::testing::WithParamInterface<DuringAPause> {};

TEST_P(MessageDuringAPause, StartsNothingMore) {
    const DuringAPause& row = GetParam();
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n");
    Open({1}, {1, 2});
    sys::PlatformServices program;
    // The program's own wait, cut to a tenth: still handling the window's messages throughout.
    waitOut = [pause = program.Get().pause](unsigned ms) { pause(ms / 10); };
    atPause = [this, &row](unsigned) {
        if (pauses.size() - 1 != row.pause) return;
        if (row.close) {
            PostMessageA(hwnd, WM_CLOSE, 0, 0);
        } else {
            const HWND start = Control(ui::kIdRzButton2);
            PostMessageA(hwnd, WM_COMMAND, MAKEWPARAM(ui::kIdRzButton2, BN_CLICKED), reinterpret_cast<LPARAM>(start));
        }
    };
    Click(ui::kIdRzButton2);
    if (row.close) {
        ASSERT_TRUE(sys::PumpMessagesUntil([this] { return !IsWindow(hwnd); }, 60000)) << Status();
        // Time for a pass or a report to follow, were one to.
        sys::PumpMessagesUntil([] { return false; }, 2000);
    } else {
        ASSERT_TRUE(WaitForTheEnd()) << Status();
        EXPECT_EQ(pauses, (std::vector<unsigned>{kPauseAfterSetup, kPauseBeforeRun, kPauseAfterPass,
                                                 kPauseBeforeNextPass, kPauseBeforeRun, 500}));
    }

    EXPECT_EQ(RunResolutions(), row.runs);
    EXPECT_EQ(services.shell.calls.size(), row.reportsOpened);
    EXPECT_TRUE(services.messageBox.texts.empty());
    EXPECT_FALSE(form->services().launcher->Running());
    EXPECT_TRUE(game.ProcessesLeft().empty());
}

INSTANTIATE_TEST_SUITE_P(
    EndToEnd, MessageDuringAPause,
    ::testing::Values(DuringAPause{"ClosedAfterSetup", 0, true, {}, 0},
                      DuringAPause{"ClosedBeforeTheFirstRun", 1, true, {}, 0},
                      DuringAPause{"ClosedAfterThePass", 2, true, {"800x600"}, 0},
                      DuringAPause{"ClosedBeforeTheNextPass", 3, true, {"800x600"}, 0},
                      DuringAPause{"StartPressedBetweenPasses", 2, false, {"800x600", "1024x768"}, 1}),
    [](const ::testing::TestParamInfo<DuringAPause>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace fw
