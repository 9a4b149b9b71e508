// Makes run records end to end, for the schema check (schema-check.sh), which cannot look into
// Wine's processes: a benchmark through the real window (a click on "Benchmark !", the real
// launcher, launch script and stand-in game), and one through the real console program. Writes
// them into OUTFOLDER as window.json and command-line.json.
//   record_samples.exe OUTFOLDER      (exit code 0 when both were written)

#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/Unit1.h"
#include "results/Report.h"
#include "results/RunRecordFiles.h"
#include "settings/SettingsFile.h"
#include "support/StandInGame.h"
#include "support/TestSupport.h"
#include "support/WindowProbe.h"
#include "sys/Files.h"
#include "sys/Handle.h"
#include "sys/MessageLoop.h"
#include "ui/ControlIds.h"
#include "ui/MainWindow.h"

namespace {

using fw::test::StandInGame;

// Two runs' worth of figures: a plain number and "min / avg / max" for Rankin, none for Torlan's
// flyby at its second pass.
constexpr const char* kControl =
    "[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin]\r\nFigures=45.2 / 61.5 / 80.1 fps,52.75\r\n"
    "[StandIn:ons-torlan:flyby]\r\nFigures=98.2,n/a\r\n";

bool Fail(const std::string& what) {
    std::printf("%s\n", what.c_str());
    return false;
}

// Rankin's botmatch (B4) and Torlan's flyby (F5) at 800x600 and 1600x1200, Direct3D, maximum.
std::string Settings(const StandInGame& game) {
    return "[ExePath]\r\nPath=" + game.SystemDir() +
           "UT2004.exe\r\n\r\n[Demo]\r\nB1=0\r\nB2=0\r\nB3=0\r\nB4=1\r\nB5=0\r\nF1=0\r\nF2=0\r\nF3=0\r\nF4=0\r\nF5=1\r\n\r\n"
           "[Render]\r\nRender=Direct3D\r\n\r\n[Detail Level]\r\nDetail=Maximum\r\n\r\n"
           "[Resolution]\r\n640=0\r\n800=1\r\n1024=0\r\n1280=0\r\n1600=1\r\n\r\n[Results Path]\r\nPath=" +
           std::string(fw::settings::kResultsPathMarker) + "\r\n";
}

bool ThroughTheWindow(const std::string& out) {
    StandInGame game;
    game.SetControl(kControl);
    fw::test::TestServices services;
    fw::test::WriteBytes(services.exeFolder / "Framewright.ini", Settings(game));
    fw::sys::Services s = services.Get();
    s.pause = [](unsigned ms) { fw::sys::Pause(ms / 50); };
    fw::TForm1 form(s);
    fw::ui::MainWindow window(form);
    window.Show();
    const HWND hwnd = static_cast<HWND>(window.Handle());
    fw::test::Pump();
    PostMessageA(fw::test::FindControl(hwnd, fw::ui::kIdRzButton2), BM_CLICK, 0, 0);
    // The end: the report is opened.
    fw::sys::PumpMessagesUntil([&] { return !services.shell.calls.empty() && !s.launcher->Running(); }, 120000);
    PostMessageA(hwnd, WM_CLOSE, 0, 0);
    fw::test::Pump();
    if (services.shell.calls.empty()) return Fail("the window's benchmark did not end with a report");
    const std::string record = fw::StemSiblingPath(services.shell.calls[0].target, fw::kRecordJsonExtension);
    if (!fw::sys::CopyFileReplacing(record, out + "window.json")) return Fail("no record beside " + record);
    return true;
}

bool ThroughTheCommandLine(const std::string& out) {
    StandInGame game;
    game.SetControl(kControl);
    std::string root = game.Root();
    root.pop_back();  // a quoted argument must not end in a backslash
    std::string line = "\"" + fw::test::ProgramFolder() + "framewright.com\" run --game \"" + root +
                       "\" --demos botmatch-rankin,flyby-torlan --resolutions 800x600,1600x1200 --repeat 2";
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!fw::test::StartProcess(
            [&] {
                return CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                                      game.Root().c_str(), &si, &pi) != FALSE;
            },
            line)) {
        return Fail("cannot start " + line);
    }
    fw::sys::UniqueHandle process(pi.hProcess);
    fw::sys::UniqueHandle thread(pi.hThread);
    if (WaitForSingleObject(pi.hProcess, 180000) != WAIT_OBJECT_0) return Fail("the command line did not end");
    DWORD code = 1;
    GetExitCodeProcess(pi.hProcess, &code);
    if (code != 0) return Fail("the command line ended with exit code " + std::to_string(code));

    WIN32_FIND_DATAA fd;
    fw::sys::UniqueFindHandle find(FindFirstFileA((game.BenchmarkDir() + "Results\\*.json").c_str(), &fd));
    if (!find) return Fail("the command line wrote no record");
    if (!fw::sys::CopyFileReplacing(game.BenchmarkDir() + "Results\\" + fd.cFileName, out + "command-line.json")) {
        return Fail("cannot copy the command line's record");
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::printf("usage: record_samples OUTFOLDER\n");
        return 2;
    }
    std::string out = argv[1];
    if (out.back() != '\\') out += '\\';
    const bool window = ThroughTheWindow(out);
    const bool commandLine = ThroughTheCommandLine(out);
    return window && commandLine ? 0 : 1;
}
