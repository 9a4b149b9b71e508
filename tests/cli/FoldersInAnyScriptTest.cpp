// Folders whose names the system's code page cannot write, each used as the program's own folder,
// the game's folder and the results folder, through the real programs on a prefix of their own:
// D: and E: are the fixed drives (drives-setup.sh). The programs are started with their wide
// command lines, as Explorer and a console start them.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/StandInGame.h"
#include "support/TestSupport.h"
#include "support/WindowProbe.h"
#include "sys/CodePages.h"
#include "sys/Files.h"
#include "sys/Handle.h"
#include "sys/IniFile.h"
#include "sys/Paths.h"
#include "ui/ControlIds.h"

namespace fw {
namespace {

struct Folder {
    const char* what;
    std::wstring wide;  // below D:\, ending in a backslash
    std::string utf8;
};

const std::vector<Folder>& Folders() {
    // The long one leaves the longest file written below it, a run record in the results folder
    // of the game ("UT2004 Demo\Benchmark\Results\result_12_59_59 PM_.json"), a few characters
    // short of the limit in its long form.
    static const std::vector<Folder> folders = {
        {"Cyrillic", L"Программы\\", u8"Программы\\"},
        {"Greek", L"Γιώργος\\", u8"Γιώργος\\"},
        {"Japanese", L"ゲーム\\", u8"ゲーム\\"},
        {"emoji", L"Spiele \U0001F3AE\\", u8"Spiele \U0001F3AE\\"},
        {"long", test::Repeated(L"Очень длинное имя папки для проверки путей у преде\\", 3) + L"Очень длинное имя папки для проверки путей у\\",
         test::Repeated(u8"Очень длинное имя папки для проверки путей у преде\\", 3) + u8"Очень длинное имя папки для проверки путей у\\"},
    };
    return folders;
}

void MakeFolders(const std::wstring& path) {
    for (size_t at = path.find(L'\\', 3); at != std::wstring::npos; at = path.find(L'\\', at + 1)) {
        CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
    }
}

std::string Held(const std::wstring& path) {
    const std::optional<std::string> held = sys::AnsiPath(path);
    EXPECT_TRUE(held.has_value());
    return held.value_or(std::string());
}

struct Finished {
    unsigned long exitCode = 0xFFFFFFFF;
    std::string out;
    std::string err;
};

// Runs a wide command line in `folder`, its output and errors into files.
Finished RunWide(const std::wstring& line, const std::wstring& folder, unsigned timeoutMs = 120000) {
    test::TempDir streams;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    auto open = [&](const char* name) {
        return sys::UniqueHandle(CreateFileA((streams / name).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                             CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    };
    Finished f;
    {
        sys::UniqueHandle out = open("out.txt");
        sys::UniqueHandle err = open("err.txt");
        STARTUPINFOW si{};
        si.cb = sizeof si;
        si.dwFlags = STARTF_USESTDHANDLES;
        si.hStdOutput = out.get();
        si.hStdError = err.get();
        PROCESS_INFORMATION pi{};
        std::wstring command = line;
        if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(), &si, &pi)) {
            ADD_FAILURE() << "cannot start " << sys::WideToUtf8(line);
            return f;
        }
        sys::UniqueHandle process(pi.hProcess);
        sys::UniqueHandle thread(pi.hThread);
        if (WaitForSingleObject(pi.hProcess, timeoutMs) != WAIT_OBJECT_0) {
            TerminateProcess(pi.hProcess, 1);
            ADD_FAILURE() << "did not end: " << sys::WideToUtf8(line);
        }
        GetExitCodeProcess(pi.hProcess, &f.exitCode);
    }
    f.out = test::CrLfAsLf(test::ReadBytes(streams / "out.txt"));
    f.err = test::CrLfAsLf(test::ReadBytes(streams / "err.txt"));
    return f;
}

// The real window of a program started from `folder`, until it is closed.
class StartedWindow {
public:
    explicit StartedWindow(const std::wstring& folder) {
        STARTUPINFOW si{};
        si.cb = sizeof si;
        std::wstring command = L"\"" + folder + L"framewright.exe\"";
        if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi_)) {
            ADD_FAILURE() << "cannot start the window";
            return;
        }
        WaitForInputIdle(pi_.hProcess, 30000);
        for (int i = 0; i < 300 && hwnd_ == nullptr; ++i) {
            EnumWindows(&StartedWindow::Take, reinterpret_cast<LPARAM>(this));
            if (hwnd_ == nullptr) Sleep(100);
        }
        EXPECT_NE(hwnd_, nullptr) << "no window";
    }
    ~StartedWindow() {
        if (pi_.hProcess == nullptr) return;
        if (hwnd_ != nullptr) PostMessageA(hwnd_, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(pi_.hProcess, 30000) != WAIT_OBJECT_0) {
            TerminateProcess(pi_.hProcess, 1);
            ADD_FAILURE() << "the window did not close";
        }
        CloseHandle(pi_.hProcess);
        CloseHandle(pi_.hThread);
    }
    std::string Status() const { return test::WindowText(test::FindControl(hwnd_, ui::kIdLabel4)); }
    void Click(int id) const { PostMessageA(test::FindControl(hwnd_, id), BM_CLICK, 0, 0); }
    // As if typed or pasted: the box tells the window of the change.
    void SetBoxText(int id, const std::wstring& text) const {
        SendMessageW(test::FindControl(hwnd_, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    std::wstring BoxText(int id) const {
        wchar_t text[1024] = {};
        SendMessageW(test::FindControl(hwnd_, id), WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
        return text;
    }
    // Waits up to `seconds` for the status line to read `text`; what it reads then.
    std::string StatusOnceItReads(const std::string& text, int seconds = 20) const {
        for (int i = 0; i < seconds * 10 && Status() != text; ++i) Sleep(100);
        return Status();
    }

private:
    static BOOL CALLBACK Take(HWND hwnd, LPARAM self) {
        auto* me = reinterpret_cast<StartedWindow*>(self);
        DWORD pid = 0;
        GetWindowThreadProcessId(hwnd, &pid);
        if (pid != me->pi_.dwProcessId || !IsWindowVisible(hwnd)) return TRUE;
        me->hwnd_ = hwnd;
        return FALSE;
    }
    PROCESS_INFORMATION pi_{};
    HWND hwnd_ = nullptr;
};

void RegisterGame(const std::wstring& command) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, L"UT2004.Link\\Shell\\open\\command", 0, nullptr, 0, KEY_WRITE,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                   static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}

void UnregisterGame() { RegDeleteTreeW(HKEY_CLASSES_ROOT, L"UT2004.Link"); }

// The names of the files in a folder that match `pattern`, read wide.
std::vector<std::wstring> FilesIn(const std::wstring& folder, const wchar_t* pattern) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((folder + pattern).c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return names;
    do names.push_back(fd.cFileName);
    while (FindNextFileW(h, &fd));
    FindClose(h);
    return names;
}

const std::string kFound = " *** We found it !  Step two: set the parameters && bench ! ***";
const std::string kStepOne = "   Step one: search UT 2004 Demo!  Please click the 'Find UT 2004 Demo' button!";
const std::string kSuccess = "The benchmarking is successfull !";

TEST(FoldersInAnyScript, AsTheProgramsTheGamesAndTheResultsFolder) {
    for (const Folder& folder : Folders()) {
        SCOPED_TRACE(folder.what);
        const std::wstring base = L"D:\\" + folder.wide;
        const std::wstring gameRoot = base + L"UT2004 Demo\\";
        const std::wstring results = base + L"Results\\";
        MakeFolders(gameRoot);
        MakeFolders(results);
        for (const wchar_t* name : {L"framewright.exe", L"framewright.com"}) {
            ASSERT_TRUE(CopyFileW((sys::WidePath(sys::ExecutableFolder()) + name).c_str(), (base + name).c_str(), FALSE));
        }
        // The stand-in game, laid out through the names the program holds.
        test::StandInGame game(Held(gameRoot));
        game.SetControl("[StandIn]\r\nRunTimeMs=0\r\nFigure=61.5\r\n");
        const std::string heldRoot = Held(gameRoot);
        const std::string realRoot = "D:\\" + folder.utf8 + "UT2004 Demo\\";
        const std::wstring run = L"\"" + base + L"framewright.com\" run --demos botmatch-rankin --resolutions 640x480";

        // The drive search, with the results folder given by its own name.
        const Finished searched = RunWide(run + L" --results \"" + results.substr(0, results.size() - 1) + L"\"", base);
        EXPECT_EQ(searched.exitCode, 0u) << searched.out << searched.err;
        EXPECT_EQ(searched.out.rfind("Looking for the game...\nGame: " + heldRoot + " (found on the fixed drives)\n", 0), 0u)
            << searched.out;
        EXPECT_EQ(FilesIn(results, L"result_*_.htm").size(), 1u);
        const std::vector<std::wstring> records = FilesIn(results, L"result_*_.json");
        ASSERT_EQ(records.size(), 1u);
        const nlohmann::json record = nlohmann::json::parse(test::ReadBytes(Held(results + records[0])));
        EXPECT_EQ(record["game"]["folder"], realRoot) << "the record shows the real name";
        EXPECT_EQ(record["runs"][0]["passes"][0]["results"][0]["fps"], 61.5);

        // The registry entry, written as the game's installer writes it.
        RegisterGame(gameRoot + L"System\\UT2004.exe \"%1\"");
        const Finished registered = RunWide(run, base);
        EXPECT_EQ(registered.exitCode, 0u) << registered.out << registered.err;
        EXPECT_EQ(registered.out.rfind("Game: " + heldRoot + " (from its registry entry)\n", 0), 0u) << registered.out;
        EXPECT_EQ(FilesIn(gameRoot + L"Benchmark\\Results\\", L"result_*_.json").size(), 1u);

        // The window beside the program: its settings file, the game found and kept for the next start.
        {
            StartedWindow first(base);
            EXPECT_EQ(first.StatusOnceItReads(kStepOne), kStepOne);
            first.Click(ui::kIdRzButton1);
            EXPECT_EQ(first.StatusOnceItReads(kFound), kFound);
        }
        UnregisterGame();
        const std::string settings = test::ReadBytes(Held(base + L"Framewright.ini"));
        // As the registry names it, the blank before its "%1" kept (as with any registered path).
        EXPECT_EQ(settings.rfind("[ExePath]\r\nPath=" + heldRoot + "System\\UT2004.exe", 0), 0u) << settings;
        {
            StartedWindow again(base);
            EXPECT_EQ(again.StatusOnceItReads(kFound), kFound);
        }
        // The run verb reads the same settings file.
        const Finished stored = RunWide(run, base);
        EXPECT_EQ(stored.exitCode, 0u) << stored.out << stored.err;
        EXPECT_EQ(stored.out.rfind("Game: " + heldRoot + " (as stored in " + Held(base) + "Framewright.ini)\n", 0), 0u)
            << stored.out;

        // A console window shows the folders by their own names, whatever its code page lacks.
        const std::wstring screen = sys::WidePath(sys::ExecutableFolder()) + L"console_screen.exe";
        const Finished onConsole = RunWide(L"\"" + screen + L"\" " + run, base);
        EXPECT_EQ(onConsole.exitCode, 0u) << onConsole.out;
        EXPECT_NE(onConsole.out.find("Game: " + realRoot + " (as stored in D:\\" + folder.utf8 + "Framewright.ini)\n"),
                  std::string::npos)
            << onConsole.out;

        // A benchmark from the window into the results folder typed by its own name; at close
        // the 8-bit settings file keeps that folder by the spelling its code page has.
        {
            sys::IniFile ini(Held(base + L"Framewright.ini"));
            ASSERT_TRUE(ini.WriteString("Demo", "B4", "1").ok());
            ASSERT_TRUE(ini.WriteString("Resolution", "640", "1").ok());
            StartedWindow window(base);
            EXPECT_EQ(window.StatusOnceItReads(kFound), kFound);
            window.SetBoxText(ui::kIdResultspathedit, results);
            window.Click(ui::kIdRzButton2);
            EXPECT_EQ(window.StatusOnceItReads(kSuccess, 90), kSuccess);
            EXPECT_EQ(window.BoxText(ui::kIdResultspathedit), results) << "the box shows the folder by its own name";
        }
        EXPECT_EQ(FilesIn(results, L"result_*_.htm").size(), 2u);
        EXPECT_EQ(FilesIn(results, L"result_*_.json").size(), 2u);
        const std::string kept = test::ReadBytes(Held(base + L"Framewright.ini"));
        EXPECT_NE(kept.find("[Results Path]\r\nPath=" + Held(results) + "\r\n"), std::string::npos) << kept;

        // The comparison page of the two records lands beside them.
        const Finished compared = RunWide(L"\"" + base + L"framewright.com\" compare \"" + results.substr(0, results.size() - 1) + L"\"", base);
        EXPECT_EQ(compared.exitCode, 0u) << compared.out << compared.err;
        EXPECT_EQ(FilesIn(results, L"compare_*_.htm").size(), 1u) << compared.out;

        // Out of the next folder's way: the drive search must find that one alone.
        MoveFileW((gameRoot + L"System\\UT2004.exe").c_str(), (gameRoot + L"System\\UT2004.old").c_str());
    }
}

// Such folders on the drive, beside the game's own, hide nothing from the drive search; a game in
// one of them is found and runs.
TEST(FoldersInAnyScript, TheDriveSearchGoesOnPastThem) {
    for (const Folder& folder : Folders()) MakeFolders(L"E:\\" + folder.wide + L"Saves\\");
    MakeFolders(L"E:\\zz\\UT2004Demo\\");
    test::StandInGame game("E:\\zz\\UT2004Demo\\");
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\nFigure=61.5\r\n");
    MakeFolders(L"D:\\moved\\");
    // Nothing else on the fixed drives: the first test's games are put away.
    for (const Folder& folder : Folders()) {
        DeleteFileW((L"D:\\" + folder.wide + L"UT2004 Demo\\System\\UT2004.exe").c_str());
        DeleteFileW((L"D:\\" + folder.wide + L"UT2004 Demo\\System\\UT2004.old").c_str());
    }
    const std::wstring program = sys::WidePath(sys::ExecutableFolder()) + L"framewright.com";
    const std::wstring run = L"\"" + program + L"\" run --demos botmatch-rankin --resolutions 640x480";
    const Finished beside = RunWide(run, L"D:\\moved\\");
    EXPECT_EQ(beside.exitCode, 0u) << beside.out << beside.err;
    EXPECT_EQ(beside.out.rfind("Looking for the game...\nGame: E:\\zz\\UT2004Demo\\ (found on the fixed drives)\n", 0), 0u)
        << beside.out;

    // The last one the walk meets is taken, whichever it is; both are usable.
    const std::wstring inside = L"E:\\" + Folders()[0].wide + L"UT2004Demo\\";
    MakeFolders(inside);
    test::StandInGame second(Held(inside));
    second.SetControl("[StandIn]\r\nRunTimeMs=0\r\nFigure=61.5\r\n");
    const Finished either = RunWide(run, L"D:\\moved\\");
    EXPECT_EQ(either.exitCode, 0u) << either.out << either.err;
    const bool named = either.out.find("Game: E:\\zz\\UT2004Demo\\ (found") != std::string::npos ||
                       either.out.find("Game: " + Held(inside) + " (found") != std::string::npos;
    EXPECT_TRUE(named) << either.out;
}

}  // namespace
}  // namespace fw
