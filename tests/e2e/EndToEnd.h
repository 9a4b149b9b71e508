// The fixture of the whole-benchmark tests: the real window and form on settings that name the
// stand-in game, clicked as a user clicks, with the fixed pauses cut short.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "settings/SettingsFile.h"
#include "support/StandInGame.h"
#include "support/TestSupport.h"
#include "support/WindowProbe.h"
#include "sys/MessageLoop.h"
#include "ui/ControlIds.h"
#include "ui/MainWindow.h"

namespace fw {

inline const std::string kPass800 = "Direct3D benchmarking in progress...    Resolution: 800\xD7" "600";
inline const std::string kPass1024 = "Direct3D benchmarking in progress...    Resolution: 1024\xD7" "768";
inline const std::string kPass1600 = "Direct3D benchmarking in progress...    Resolution: 1600\xD7" "1200";

// Settings that name the stand-in game, tick the given demos (B1..F5) and resolutions.
inline std::string SettingsText(const test::StandInGame& game, const std::vector<int>& demos,
                         const std::vector<int>& resolutions, const std::string& detail = "Maximum",
                         const std::string& customIni = "") {
    static const char* const kDemoKeys[10] = {"B1", "B2", "B3", "B4", "B5", "F1", "F2", "F3", "F4", "F5"};
    static const char* const kResKeys[5] = {"640", "800", "1024", "1280", "1600"};
    std::string text = "[ExePath]\r\nPath=" + game.SystemDir() + "UT2004.exe\r\n\r\n[Demo]\r\n";
    for (int i = 0; i < 10; ++i) {
        bool on = false;
        for (int d : demos) on = on || d == i;
        text += std::string(kDemoKeys[i]) + "=" + (on ? "1" : "0") + "\r\n";
    }
    text += "\r\n[Render]\r\nRender=Direct3D\r\n\r\n[Detail Level]\r\nDetail=" + detail + "\r\n\r\n";
    text += "[Custom Ini File Path]\r\nPath=" + customIni + "\r\n\r\n";
    text += "[Custom Demo Path]\r\nPath=\r\n\r\n[Custom Demo Check]\r\nCheck=False\r\n\r\n[Resolution]\r\n";
    for (int i = 0; i < 5; ++i) {
        bool on = false;
        for (int r : resolutions) on = on || r == i;
        text += std::string(kResKeys[i]) + "=" + (on ? "1" : "0") + "\r\n";
    }
    text += "\r\n[Results Path]\r\nPath=" + std::string(settings::kResultsPathMarker) + "\r\n";
    return text;
}

class EndToEnd : public ::testing::Test {
protected:
    EndToEnd() = default;
    explicit EndToEnd(const std::string& gameRoot) : game(gameRoot) {}

    // Builds the form and its window on settings naming the stand-in game. `realPauses` keeps
    // the fixed pauses as the program has them; otherwise each is cut to a fiftieth.
    void Open(const std::vector<int>& demos, const std::vector<int>& resolutions, bool realPauses = false,
              const std::string& detail = "Maximum", const std::string& customIni = "") {
        test::WriteBytes(SettingsPath(), SettingsText(game, demos, resolutions, detail, customIni) + extraSettings);
        OpenOnTheSettingsFile(realPauses);
    }

    std::string SettingsPath() const { return services.exeFolder / "Framewright.ini"; }

    // Builds the form and its window on whatever the settings file holds (or its absence).
    void OpenOnTheSettingsFile(bool realPauses = false) {
        sys::Services s = services.Get();
        s.pause = [this, realPauses](unsigned ms) {
            pauses.push_back(ms);
            if (atPause) atPause(ms);
            if (waitOut) {
                waitOut(ms);
            } else {
                sys::Pause(realPauses ? ms : ms / 50);
            }
        };
        form = std::make_unique<TForm1>(s);
        window = std::make_unique<ui::MainWindow>(*form);
        window->Show();
        hwnd = static_cast<HWND>(window->Handle());
        test::Pump();
        Note();
    }

    HWND Control(int id) const { return test::FindControl(hwnd, id); }
    std::string Status() const { return test::WindowText(Control(ui::kIdLabel4)); }
    bool Covered() const { return IsWindowVisible(Control(ui::kIdHidePanel)) != FALSE; }

    // Clicks a button as the user does: the press arrives through the message queue.
    void Click(int id) const { PostMessageA(Control(id), BM_CLICK, 0, 0); }

    // Handles events until the cover panel is gone, noting every status text seen.
    bool WaitForTheEnd(unsigned timeoutMs = 90000) {
        return sys::PumpMessagesUntil(
            [this] {
                Note();
                return !Covered() && !form->services().launcher->Running() && startedOnce();
            },
            timeoutMs);
    }
    bool startedOnce() const { return statuses.size() > 1; }
    void Note() {
        std::string s = Status();
        if (statuses.empty() || statuses.back() != s) statuses.push_back(s);
    }

    std::vector<std::string> ReportLines() const {
        if (services.shell.calls.empty()) return {};
        return test::SplitCrLf(test::ReadBytes(services.shell.calls.back().target));
    }
    std::vector<std::string> RunResolutions() const { return game.RunValues("res"); }

    void TearDown() override {
        if (HasFailure()) {
            std::string trace;
            for (const std::string& s : statuses) trace += "\n  status: " + s;
            for (const std::string& r : game.RunRecord()) trace += "\n  run: " + r;
            ADD_FAILURE() << "what happened:" << trace;
        }
        if (window) PostMessageA(hwnd, WM_CLOSE, 0, 0);
        test::Pump();
        window.reset();
        form.reset();
    }

    test::StandInGame game;
    test::TestServices services;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<ui::MainWindow> window;
    HWND hwnd = nullptr;
    std::vector<unsigned> pauses;
    std::vector<std::string> statuses;
    std::string extraSettings;  // appended to the settings file Open writes
    std::function<void(unsigned ms)> atPause;  // called as each pause begins, when set
    // How each pause is waited out, given its full length, when set (in place of a plain sleep).
    std::function<void(unsigned ms)> waitOut;
};

}  // namespace fw
