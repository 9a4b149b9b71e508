// The 32-bit programs as users run them, on Windows XP as the programs see it (Wine in its WoW64
// mode, xp32-wine.sh): this program (64-bit) starts the 32-bit framewright.com and
// framewright.exe and a 32-bit stand-in game, all copied beside it, and checks what they print
// and write. Nothing here passes on an exit code alone: a Wine that cannot run a 32-bit program
// prints nothing and exits 0.
#include <gtest/gtest.h>

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/ProgramRunner.h"
#include "e2e/EndToEnd.h"
#include "engine/EngineTexts.h"
#include "support/StandInGame.h"
#include "support/TestSupport.h"
#include "support/WindowProbe.h"
#include "sys/Handle.h"
#include "sys/MessageLoop.h"
#include "ui/ControlIds.h"

namespace fw {
namespace {

using test::Finished;
using test::InstalledPrograms;
using test::StandInGame;

// What a program printed, its line ends made LF.
std::string Lf(std::string text) {
    // Drops each carriage return wherever it stands, not only before a line feed: "a\r\nb" becomes
    // "a\nb".
    std::string out;
    for (char c : text) {
        if (c != '\r') out += c;
    }
    return out;
}

// The machine a program file is built for, from its PE header.
WORD MachineOf(const std::string& path) {
    // The dword at offset 0x3C of the DOS header gives the place of the PE signature; the machine
    // word follows the signature's four bytes.
    const std::string bytes = test::ReadBytes(path);
    // A file too short for a DOS header gives 0, which never equals the machine the test expects,
    // so the check fails instead of copying from past the end.
    if (bytes.size() < 0x40) return 0;
    DWORD pe = 0;
    bytes.copy(reinterpret_cast<char*>(&pe), sizeof pe, 0x3C);
    WORD machine = 0;
    // With the PE header at 0x80 the machine word lies at 0x84, so the file must hold at least
    // 0x86 bytes.
    if (bytes.size() >= pe + 6) bytes.copy(reinterpret_cast<char*>(&machine), sizeof machine, pe + 4);
    return machine;
}

// `folder` must end in a backslash, as the file name is appended directly. ADD_FAILURE is used
// because an ASSERT cannot return from a function that has a value; the caller then gets a null
// JSON value.
nlohmann::json OnlyRecordIn(const std::string& folder) {
    const std::vector<std::string> records = test::NamesIn(folder, "*.json");
    if (records.size() != 1) {
        ADD_FAILURE() << records.size() << " records in " << folder;
        return {};
    }
    return nlohmann::json::parse(test::ReadBytes(folder + records[0]));
}

TEST(Xp32Console, TheProgramsAre32BitAndSayTheirVersionAndHelp) {
    for (const char* name : {"framewright.exe", "framewright.com", "UT2004.exe"}) {
        EXPECT_EQ(MachineOf(test::ProgramFolder() + name), IMAGE_FILE_MACHINE_I386) << name;
    }
    const std::string version = test::ProductVersionOf(test::ProgramFolder() + "framewright.com");
    // An empty version would turn the expected text into a bare "Framewright " and a line end, so
    // the test stops before building its cases.
    ASSERT_FALSE(version.empty());
    struct Case {
        const char* arguments;
        std::string out;  // what it starts with
    };
    const Case cases[] = {
        {"--version", "Framewright " + version + "\n"},
        {"/?", "Framewright benchmarks the Unreal Tournament 2004 demo. Started without anything after its name,\n"
               "it shows its window.\n"},
        {"run --help", "framewright run [options]\n"},
    };
    const InstalledPrograms programs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Finished f = programs.TypedAtCmd(c.arguments);
        EXPECT_EQ(f.exitCode, 0u);
        // Only the beginning is compared, so help may go on after it. substr cuts at the end of
        // shorter output, so a program that printed nothing fails here without an exception.
        EXPECT_EQ(Lf(f.out).substr(0, c.out.size()), c.out) << f.out;
        EXPECT_EQ(f.err, "");
    }
    // The loop would accept extra text after the version; this compares the whole output.
    EXPECT_EQ(Lf(programs.TypedAtCmd("--version").out), "Framewright " + version + "\n");
}

// Two benchmarks of the 32-bit game, each to its figures, record and CSV, then compared.
TEST(Xp32Console, RunsToFiguresRecordAndCsvAndComparesTwoRecords) {
    StandInGame game;
    const InstalledPrograms programs;
    test::TempDir out;
    // The figure as the game logs it, and as the figures file writes it (the record's number).
    const std::vector<std::pair<std::string, std::string>> figures = {{"61.50", "61.5"}, {"70.25", "70.25"}};
    std::vector<std::string> records;
    // Each turn rewrites the control file and uses a results folder of its own, so exactly one
    // record is expected in each, and the two paths collected are ready for the comparison below.
    for (size_t i = 0; i < figures.size(); ++i) {
        const auto& [logged, written] = figures[i];
        SCOPED_TRACE(logged);
        game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin:botmatch]\r\nFigure=" + logged +
                        "\r\n[StandIn:dm-rankin:flyby]\r\nFigure=99.25\r\n");
        // The trailing backslash lets file names be appended directly below.
        const std::string results = out / ("run" + std::to_string(i) + "\\");
        test::MakeDirs(results);
        const std::string figuresFile = out / ("figures" + std::to_string(i) + ".txt");
        const Finished f = programs.TypedAtCmd("run --game " + test::QuotedFolder(game.Root()) +
                                                   " --demos botmatch-rankin,flyby-rankin --resolutions 640x480"
                                                   " --results " + test::QuotedFolder(results) +
                                                   " --figures \"" + figuresFile + "\"",
                                               120000);
        EXPECT_EQ(f.exitCode, 0u) << f.out << f.err;
        // One line per demo, in the order given to --demos. The number loses its trailing zero
        // here: a logged 61.50 is written as 61.5.
        EXPECT_EQ(test::ReadBytes(figuresFile),
                  "1 640x480 botmatch-rankin " + written + "\n1 640x480 flyby-rankin 99.25\n");

        const std::vector<std::string> names = test::NamesIn(results, "*.json");
        // Stops the test before names[0] is read from an empty list.
        ASSERT_EQ(names.size(), 1u) << f.out;
        EXPECT_NE(Lf(f.out).find("Record: " + results + names[0] + "\n"), std::string::npos) << f.out;
        const nlohmann::json record = OnlyRecordIn(results);
        EXPECT_EQ(record["outcome"], "complete");
        EXPECT_EQ(record["system"]["windows_version"], "5.1") << "Windows XP, as the programs see it";
        // The first result is the botmatch, the first demo asked for. The record keeps the figure
        // as the logged text, so 61.50 is compared with its zero.
        EXPECT_EQ(record["runs"][0]["passes"][0]["results"][0]["figure"], logged);
        records.push_back(results + names[0]);

        // Takes off the five characters of ".json", so "x.json" gives "x.csv": record and CSV must
        // share their base name.
        const std::string csvName = names[0].substr(0, names[0].size() - 5) + ".csv";
        const std::vector<std::string> rows = test::SplitCrLf(test::ReadBytes(results + csvName));
        // A heading and one row for each of the two demos make three; the assertion also guards
        // rows[0] and rows[1].
        ASSERT_GE(rows.size(), 3u);
        EXPECT_EQ(rows[0], "started,renderer,detail,resolution,demo,map,kind,figure,fps,min_fps,max_fps,score");
        // The commas at both ends make the match cover whole fields, so a figure of 161.50 or
        // 61.501 would not pass for 61.50.
        EXPECT_NE(rows[1].find(",640x480,Botmatch - Rankin,dm-rankin,botmatch," + logged + ","),
                  std::string::npos)
            << rows[1];
        // No temporary file may be left once the run has written its results.
        EXPECT_TRUE(test::NamesIn(results, "*.fwtmp").empty());
    }

    const std::string page = out / "both.htm";
    const std::string table = out / "both.csv";
    // Uses the records of both turns, first 61.50 and then 70.25, and writes a page and a table in
    // one call.
    const Finished f = programs.TypedAtCmd("compare \"" + records[0] + "\" \"" + records[1] + "\" --output \"" + page +
                                           "\" --csv \"" + table + "\"");
    EXPECT_EQ(f.exitCode, 0u) << f.out << f.err;
    EXPECT_NE(f.out.find(page), std::string::npos) << f.out;
    const std::string html = test::ReadBytes(page);
    // The closing tag stands at the end of a page, so finding it shows that the page was not cut
    // short.
    EXPECT_NE(html.find("</html>"), std::string::npos);
    const std::string csv = test::ReadBytes(table);
    // The comparison's CSV holds the number form, 61.5 rather than 61.50; the commas keep it from
    // matching inside a longer number.
    for (const auto& figure : figures) EXPECT_NE(csv.find("," + figure.second + ","), std::string::npos) << csv;

    // The same two shared: the table on the console, and the picture drawn with XP's GDI: a PNG
    // of 800 pixels across (its IHDR's width, big-endian).
    const std::string picture = out / "both.png";
    const Finished shared = programs.TypedAtCmd("share \"" + records[0] + "\" \"" + records[1] +
                                                "\" --format markdown --png \"" + picture + "\"");
    EXPECT_EQ(shared.exitCode, 0u) << shared.out << shared.err;
    EXPECT_NE(shared.out.find("| Botmatch - Rankin | 61.50 | 70.25 |"), std::string::npos) << shared.out;
    const std::string png = test::ReadBytes(picture);
    // The signature takes 8 bytes, the chunk's length and type 8 more, then width and height 4
    // each: 24 in all, so the reads at 16 to 19 stay inside.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // Goes through unsigned char because a plain char of 0x80 or above could be negative and would
    // spread its sign over the upper bits.
    const auto byte = [&png](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(png[i])); };
    // 800 is 0x320, so the four bytes are 0, 0, 3 and 0x20: 3 * 256 + 32.
    EXPECT_EQ((byte(16) << 24) | (byte(17) << 16) | (byte(18) << 8) | byte(19), 800u);
}

// The launcher's job and crash handling, from the 32-bit program: a crash is told at once with
// its code, a hang is ended at the limit, and the batch goes on to the next demo.
TEST(Xp32Console, CrashedAndHungGameRunsAreToldAndTheBatchGoesOn) {
    StandInGame game;
    // Each demo gets its own fate by its section: the first crashes, the second hangs, and the
    // third logs 65.50, which shows that the batch outlived both failures.
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin:botmatch]\r\nCrash=1\r\n"
                    "[StandIn:dm-rankin:flyby]\r\nHang=1\r\n[StandIn:ons-torlan:flyby]\r\nFigure=65.50\r\n");
    const InstalledPrograms programs;
    const DWORD started = GetTickCount();
    const Finished f = programs.TypedAtCmd("run --game " + test::QuotedFolder(game.Root()) +
                                               " --demos botmatch-rankin,flyby-rankin,flyby-torlan --demo-limit 5",
                                           120000);
    // Unsigned subtraction stays right even if the tick count wraps to zero during the run.
    EXPECT_LT(GetTickCount() - started, 60000u) << "a crash costs seconds, not the limit";
    // One demo that ends well does not make up for the two that fail: the exit code is 1 and the
    // record below says incomplete.
    EXPECT_EQ(f.exitCode, 1u) << f.out << f.err;
    // No --results was given, so the record is expected in the Results folder under the game's
    // Benchmark folder.
    const nlohmann::json record = OnlyRecordIn(game.BenchmarkDir() + "Results\\");
    const nlohmann::json& results = record["runs"][0]["passes"][0]["results"];
    ASSERT_EQ(results.size(), 3u) << f.out;
    EXPECT_EQ(results[0]["reason"], "the game crashed (exit code 0xC0000005)");
    EXPECT_EQ(results[1]["reason"], "the game did not finish within 5 seconds and was ended");
    EXPECT_EQ(results[2]["figure"], "65.50");
    EXPECT_EQ(record["outcome"], "incomplete");
    EXPECT_NE(Lf(f.out).find("the game crashed (exit code 0xC0000005)"), std::string::npos) << f.out;
    // The hung game waits until it is killed, so an empty list shows that reaching the limit
    // really ended its process.
    EXPECT_TRUE(game.ProcessesLeft().empty());
}

// framewright.exe, started as a user starts it, its window found by its process.
class Xp32Window : public testing::Test {
protected:
    // Writes the settings before the process is created, so they are there when it starts, then
    // waits until its main window answers. Tests call this first; the control helpers need the
    // `window` it sets.
    void Start(const std::string& settings) {
        test::WriteBytes(programs.folder / "Framewright.ini", settings);
        STARTUPINFOA si{};
        si.cb = sizeof si;
        // The slash binds tighter than the plus, so the path is joined first and the quotes go
        // round the whole of it.
        std::string line = "\"" + programs.folder / "framewright.exe" + "\"";
        ASSERT_TRUE(test::StartProcess(
            [&] {
                // The command line is passed as a writable buffer, which CreateProcessA's
                // parameter asks for. The working directory is the folder that holds the program
                // and its settings.
                return CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                      programs.folder.Path().c_str(), &si, &process) != FALSE;
            },
            line));
        // The thread handle is not needed; the process handle stays open for the waits and the
        // module list until TearDown closes it.
        CloseHandle(process.hThread);
        window = WaitForWindow(nullptr);
        ASSERT_NE(window, nullptr) << "the window did not show";
    }

    // Runs after a failed test too. A null process handle means that nothing was started, so there
    // is nothing to close.
    void TearDown() override {
        if (process.hProcess == nullptr) return;
        // Posted, not sent, so a program that no longer handles messages cannot block the test. It
        // gets 20 seconds to leave before it is ended by force.
        if (window != nullptr) PostMessageA(window, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process.hProcess, 20000) != WAIT_OBJECT_0) {
            ADD_FAILURE() << "the window did not close";
            TerminateProcess(process.hProcess, 1);
        }
        CloseHandle(process.hProcess);
    }

    // The program's visible top-level window owned by `owner` (null: its main window), once it
    // answers messages.
    HWND WaitForWindow(HWND owner, unsigned timeoutMs = 30000) const {
        // The enumeration callback has no captures, so what it looks for and what it finds travel
        // in this struct through the LPARAM.
        struct Search {
            DWORD pid;
            HWND owner;
            HWND found;
        } search{process.dwProcessId, owner, nullptr};
        const DWORD start = GetTickCount();
        // Ends when a window is found, the program exits or the time runs out; an early exit is
        // thus noticed without waiting the full 30 seconds.
        while (search.found == nullptr && Running() && GetTickCount() - start < timeoutMs) {
            EnumWindows(
                [](HWND hwnd, LPARAM lp) -> BOOL {
                    auto* s = reinterpret_cast<Search*>(lp);
                    DWORD pid = 0;
                    GetWindowThreadProcessId(hwnd, &pid);
                    // GW_OWNER gives null for the main window and the main window for a dialog it
                    // owns, so the same search finds either by its `owner`.
                    if (pid != s->pid || !IsWindowVisible(hwnd) || GetWindow(hwnd, GW_OWNER) != s->owner) return TRUE;
                    s->found = hwnd;
                    return FALSE;
                },
                reinterpret_cast<LPARAM>(&search));
            if (search.found == nullptr) Sleep(50);
        }
        DWORD_PTR ignored = 0;
        // WM_NULL does nothing, but the reply comes only once the window's thread handles
        // messages. With no reply within 10 seconds the window counts as not found.
        if (search.found != nullptr &&
            SendMessageTimeoutA(search.found, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &ignored) == 0) {
            return nullptr;
        }
        return search.found;
    }

    // A wait of zero returns at once; a timeout means that the process has not ended yet.
    bool Running() const { return WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT; }
    HWND Control(int id) const { return test::FindControl(window, id); }
    std::string Text(int id) const { return test::WindowText(Control(id)); }

    InstalledPrograms programs;
    StandInGame game;
    // All zero until Start succeeds, which is how TearDown knows whether there is a process.
    PROCESS_INFORMATION process{};
    HWND window = nullptr;
};

// The DLLs a process has loaded, their names in lower case: the 32-bit ones of a 32-bit one.
std::vector<std::string> ModulesOf(HANDLE process) {
    // Has room for 1024 modules. LIST_MODULES_ALL is asked for because this 64-bit program would
    // not otherwise be given the 32-bit modules of the other process.
    std::vector<HMODULE> modules(1024);
    DWORD bytes = 0;
    std::vector<std::string> names;
    if (!K32EnumProcessModulesEx(process, modules.data(), static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &bytes,
                                 LIST_MODULES_ALL)) {
        // A failed call gives an empty list, in which any DLL looks unloaded; callers must first
        // check for one that is surely there.
        return names;
    }
    // `bytes` is the size the full list needs, which can exceed the buffer, hence the smaller of
    // the two. With 8-byte handles, 960 bytes mean 120 modules.
    modules.resize(std::min<size_t>(modules.size(), bytes / sizeof(HMODULE)));
    for (HMODULE module : modules) {
        char name[MAX_PATH] = {};
        K32GetModuleBaseNameA(process, module, name, sizeof name);
        std::string lower = name;
        // Takes unsigned char because tolower is undefined for negative values other than EOF.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        names.push_back(lower);
    }
    return names;
}

// An exact comparison, so `dll` must be given in lower case, as ModulesOf lists the names.
bool Loaded(const std::vector<std::string>& modules, const char* dll) {
    return std::find(modules.begin(), modules.end(), dll) != modules.end();
}

// The texts of every window below `top`.
std::vector<std::string> TextsBelow(HWND top) {
    std::vector<std::string> texts;
    // EnumChildWindows also visits children of children, so controls nested inside a dialog's
    // panels are covered.
    EnumChildWindows(
        top,
        [](HWND hwnd, LPARAM lp) -> BOOL {
            reinterpret_cast<std::vector<std::string>*>(lp)->push_back(test::WindowText(hwnd));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

// The whole text must match; a longer text that merely contains it does not count.
bool Holds(const std::vector<std::string>& texts, const std::string& text) {
    for (const std::string& t : texts) {
        if (t == text) return true;
    }
    return false;
}

// Takes each of three pickers through the same round: box filled, dialog opened, dialog cancelled,
// box empty. The module lists before and after show that the dialogs' DLLs arrive only with their
// use.
TEST_F(Xp32Window, PickersOpenTheCommonDialogsAndACancelEmptiesTheirBoxes) {
    test::WriteBytes(game.StuffDir() + "Custom.ini", "");
    Start(SettingsText(game, {3}, {0}, "Custom", game.StuffDir() + "Custom.ini"));
    struct Picker {
        int button;
        int box;
        std::string shows;  // an item of the open dialog's file types, or the folder dialog's caption
    };
    // Start-up leaves the dialogs and the shell unloaded until a picker needs them. (ole32 is
    // delay-loaded too, and only the folder picker calls COM, but Wine's own DLLs load it.)
    const std::vector<std::string> atStart = ModulesOf(process.hProcess);
    // Shows that the list could be read at all; on an empty one the two checks for absent DLLs
    // would pass for nothing.
    EXPECT_TRUE(Loaded(atStart, "user32.dll")) << "the program's modules cannot be read";
    for (const char* dll : {"comdlg32.dll", "shell32.dll"}) EXPECT_FALSE(Loaded(atStart, dll)) << dll;
    const Picker pickers[] = {
        {ui::kIdUt04demopathButton, ui::kIdUt04demopath, "UT 2004 (UT2004.exe)"},
        {ui::kIdCusteditButton, ui::kIdCustedit, "UT 2004 Custom Ini File (*.ini)"},
        {ui::kIdResultspatheditButton, ui::kIdResultspathedit, "The UT 2004 Demo Results Path:"},
    };
    for (const Picker& p : pickers) {
        SCOPED_TRACE(p.shows);
        // The box must hold something beforehand, or its being empty after the cancel would prove
        // nothing.
        EXPECT_NE(Text(p.box), "");
        // Posted because a sent click would not return while the modal dialog is open, and the
        // test could not go on to cancel it.
        PostMessageA(Control(p.button), BM_CLICK, 0, 0);
        // The dialog is told from the main window by its owner, which is the main window.
        const HWND dialog = WaitForWindow(window);
        ASSERT_NE(dialog, nullptr) << "no dialog opened";
        // "#32770" is the system's window class for dialogs.
        EXPECT_EQ(test::ClassOf(dialog), "#32770");
        std::vector<std::string> shown = TextsBelow(dialog);
        // A combo box's window text does not list its items, so they are read separately. Each
        // search continues after the combo box found last and ends at null.
        for (HWND combo = FindWindowExA(dialog, nullptr, "ComboBox", nullptr); combo != nullptr;
             combo = FindWindowExA(dialog, combo, "ComboBox", nullptr)) {
            for (const std::string& item : test::ComboItems(combo)) shown.push_back(item);
        }
        EXPECT_TRUE(Holds(shown, p.shows));
        // The same command the Cancel button sends, so no button has to be found.
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        // The dialog closes in another process some time after the post, so its window is polled
        // for up to 10 seconds.
        ASSERT_TRUE(sys::PumpMessagesUntil([&] { return !IsWindow(dialog); }, 10000)) << "the dialog stayed";
        // The main window must answer again before its box is read and the next picker is clicked.
        ASSERT_NE(WaitForWindow(nullptr), nullptr) << "the window no longer answers";
        EXPECT_TRUE(Running());
        EXPECT_EQ(Text(p.box), "");
    }
    const std::vector<std::string> atEnd = ModulesOf(process.hProcess);
    for (const char* dll : {"comdlg32.dll", "shell32.dll", "ole32.dll"}) EXPECT_TRUE(Loaded(atEnd, dll)) << dll;
}

TEST_F(Xp32Window, BenchmarkEndsInItsReportRecordAndCsv) {
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin:botmatch]\r\nFigure=61.50\r\n");
    Start(SettingsText(game, {3}, {0}));
    const std::string results = game.BenchmarkDir() + "Results\\";
    PostMessageA(Control(ui::kIdRzButton2), BM_CLICK, 0, 0);
    // Waits for both the CSV and the success text, as either alone may come before the work is
    // finished. A program that ends stops the wait too, so a crash does not cost the full 90
    // seconds.
    ASSERT_TRUE(sys::PumpMessagesUntil(
        [&] {
            return !Running() || (!test::NamesIn(results, "*.csv").empty() && Text(ui::kIdLabel4) == kStatusSuccess);
        },
        90000))
        << Text(ui::kIdLabel4);
    // The wait also succeeds when the program has ended; this tells that case from a finished
    // benchmark.
    ASSERT_TRUE(Running()) << "the program ended";
    EXPECT_EQ(test::NamesIn(results, "*.htm").size(), 1u);
    const nlohmann::json record = OnlyRecordIn(results);
    EXPECT_EQ(record["outcome"], "complete");
    EXPECT_EQ(record["runs"][0]["passes"][0]["results"][0]["figure"], "61.50");
    EXPECT_TRUE(test::NamesIn(results, "*.fwtmp").empty());
    // The window must still answer after the benchmark, not merely have its process alive.
    ASSERT_NE(WaitForWindow(nullptr), nullptr) << "the window no longer answers";
}

}  // namespace
}  // namespace fw
