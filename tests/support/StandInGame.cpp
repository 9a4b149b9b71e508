#include "support/StandInGame.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <tlhelp32.h>

#include <functional>
#include <string>

#include "sys/Handle.h"
#include "sys/TextLines.h"

namespace fw::test {

namespace {

// The command line comes by value because CreateProcessA takes a writable buffer. With an empty
// application, null is passed and the system takes the program from the first word of the command
// line, as RunBatch needs. A process that could not be started gives kTimedOut too, after
// StartProcess has recorded a test failure.
unsigned long Start(const std::string& application, std::string commandLine, const std::string& folder,
                    DWORD flags, unsigned timeoutMs) {
    STARTUPINFOA si{};
    si.cb = sizeof si;
    // Without this flag the system ignores wShowWindow.
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION pi{};
    auto create = [&] {
        return CreateProcessA(application.empty() ? nullptr : application.c_str(), commandLine.data(), nullptr,
                              nullptr, FALSE, flags, nullptr, folder.c_str(), &si, &pi) != FALSE;
    };
    if (!StartProcess(create, commandLine)) return StandInGame::kTimedOut;
    sys::UniqueHandle process(pi.hProcess);
    sys::UniqueHandle thread(pi.hThread);
    if (WaitForSingleObject(process.get(), timeoutMs) != WAIT_OBJECT_0) {
        // This ends only the process itself. A game started by a batch can outlive its cmd.exe and
        // is then ended by the destructor.
        TerminateProcess(process.get(), 1);
        // TerminateProcess returns before the process is gone, so wait for its files to be let go.
        WaitForSingleObject(process.get(), 10000);
        return StandInGame::kTimedOut;
    }
    DWORD code = 0;
    GetExitCodeProcess(process.get(), &code);
    return code;
}

}  // namespace

std::string StandInExecutable() { return ProgramFolder() + "UT2004.exe"; }

StandInGame::StandInGame() : StandInGame(std::string()) {}

// dir_ is declared before root_, so its path is ready here. With a given root the temporary folder
// is still made and removed, but nothing goes into it.
StandInGame::StandInGame(const std::string& root) : root_(root.empty() ? dir_.Path() : root) {
    MakeDirs(SystemDir());
    MakeDirs(StuffDir());
    MakeDirs(BenchmarkDir() + "Results");
    // FALSE lets the copy replace an older one, so a given root can be used again. A failed copy
    // is recorded and construction goes on.
    if (!CopyFileA(StandInExecutable().c_str(), (SystemDir() + "UT2004.exe").c_str(), FALSE)) {
        ADD_FAILURE() << "cannot copy the stand-in game from " << StandInExecutable();
    }
}

void StandInGame::SetControl(const std::string& text) const { WriteBytes(BenchmarkDir() + "standin.ini", text); }

// The program is named outright, so the first word of the line only reaches the game as an
// argument and does not choose what runs.
unsigned long StandInGame::RunLine(const std::string& line, unsigned timeoutMs) const {
    return Start(SystemDir() + "UT2004.exe", line, SystemDir(), 0, timeoutMs);
}

// The script is overwritten by each call. The quotes keep a path with spaces in one piece, and the
// exit code is that of the batch's command interpreter.
unsigned long StandInGame::RunBatch(const std::vector<std::string>& lines, unsigned timeoutMs) const {
    std::string script;
    for (const std::string& line : lines) script += line + "\r\n";
    std::string path = SystemDir() + "framewright.bat";
    WriteBytes(path, script);
    return Start(std::string(), "\"" + path + "\"", SystemDir(), CREATE_NO_WINDOW, timeoutMs);
}

std::string StandInGame::FrameRateLog() const { return ReadBytes(BenchmarkDir() + "lowframerate.log"); }

std::vector<std::string> StandInGame::FrameRateLogLines() const { return SplitCrLf(FrameRateLog()); }

std::vector<std::string> StandInGame::RunRecord() const {
    return SplitCrLf(ReadBytes(BenchmarkDir() + "standin-runs.log"));
}

// Gives one value per run, empty where the field is absent, so indexes match RunRecord. For "res"
// in "map=x | res=1024x768 | n=1" the separator is found at 5, the value starts at 5 + 3 + 4 = 12
// and ends at the next separator, at 20.
std::vector<std::string> StandInGame::RunValues(const std::string& field) const {
    std::vector<std::string> values;
    const std::string key = field + "=";
    for (const std::string& run : RunRecord()) {
        // The key counts only at the start of the entry or right after a separator, so "res" does
        // not match inside "xres=".
        size_t at = run.rfind(key, 0) == 0 ? 0 : run.find(" | " + key);
        if (at == std::string::npos) {
            values.emplace_back();
            continue;
        }
        at += (at == 0 ? 0 : 3) + key.size();
        size_t end = run.find(" | ", at);
        values.push_back(run.substr(at, end == std::string::npos ? std::string::npos : end - at));
    }
    return values;
}

void AimFormAt(TForm1& form, const StandInGame& game) {
    form.state.Game.root = game.Root();
    form.state.Game.system = game.SystemDir();
    form.state.Game.stuff = game.StuffDir();
    form.state.BotCount = "32";
    form.render.SetItemIndex(0);
    form.detailgroup.SetItemIndex(0);
}

std::string StandInGameIni(const std::string& renderDevice, int width, int height, const std::string& textureDetail,
                           const std::string& drawDistance) {
    static const char* const kDevices[] = {"D3DDrv.D3DRenderDevice", "D3D9Drv.D3D9RenderDevice",
                                           "Engine.NullRenderDevice", "OpenGLDrv.OpenGLRenderDevice",
                                           "PixoDrv.PixoRenderDevice"};
    std::string text = "[URL]\r\nMap=Index.ut2\r\n\r\n[Engine.Engine]\r\n";
    // The comparison is exact: a name not in the list leaves all five lines behind a semicolon.
    for (const char* device : kDevices) text += std::string(device == renderDevice ? "" : ";") + "RenderDevice=" + device + "\r\n";
    text += "AudioDevice=ALAudio.ALAudioSubsystem\r\n\r\n[WinDrv.WindowsClient]\r\n";
    text += "FullscreenViewportX=" + std::to_string(width) + "\r\n";
    text += "FullscreenViewportY=" + std::to_string(height) + "\r\n";
    text += "TextureDetailWorld=" + textureDetail + "\r\n";
    text += "DrawDistanceLOD=" + drawDistance + "\r\n";
    return text;
}

// A final CR LF adds no empty line, but empty lines in between are kept: "a\r\n\r\nb\r\n" gives
// "a", "" and "b". A lone LF stays inside its line, and empty text gives no lines.
std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find("\r\n", pos);
        if (end == std::string::npos) {
            lines.push_back(text.substr(pos));
            break;
        }
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

namespace {

// Each running process whose program lies below `root`, with its image path.
void ForEachProcessBelow(const std::string& root, const std::function<void(DWORD pid, const std::string& image)>& f) {
    sys::UniqueHandle snap(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32 entry{};
    // Process32First fails unless the size is set beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snap.get(), &entry); more; more = Process32Next(snap.get(), &entry)) {
        sys::UniqueHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID));
        char image[MAX_PATH] = {};
        DWORD size = MAX_PATH;
        // Processes that have ended since the snapshot, or that may not be opened, are passed
        // over.
        if (!process || !QueryFullProcessImageNameA(process.get(), 0, image, &size)) continue;
        // As root ends in a backslash, "C:\a\" does not take in "C:\ab\x.exe".
        if (sys::EqualsIgnoreCase(std::string(image).substr(0, root.size()), root)) f(entry.th32ProcessID, image);
    }
}

}  // namespace

// This body runs before the members are destroyed, so the processes are ended before dir_ removes
// its tree.
StandInGame::~StandInGame() {
    // A test that failed or skipped half-way may leave the game running: its tree could not be
    // removed, and a game left in the prefix would be found by later tests that search the drives.
    ForEachProcessBelow(root_, [](DWORD pid, const std::string&) {
        // SYNCHRONIZE is needed for the wait that follows the kill.
        sys::UniqueHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid));
        if (process && TerminateProcess(process.get(), 1)) WaitForSingleObject(process.get(), 5000);
    });
}

std::vector<std::string> StandInGame::ProcessesLeft() const {
    std::vector<std::string> left;
    ForEachProcessBelow(root_, [&left](DWORD, const std::string& image) { left.push_back(image); });
    return left;
}

}  // namespace fw::test
