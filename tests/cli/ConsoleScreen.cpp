// Runs a command in a console of its own, as a console window runs it, and prints what the
// console then shows (its screen buffer, read wide) in UTF-8 to its own output, a line per row up
// to the cursor's, the blanks at a row's end cut. Its exit code is the command's.
//
//   console_screen COMMAND LINE...
//
// The buffer is made wide enough that no line of the command wraps. Exit codes of its own:
// 249 no console could be made, 250 bad usage, 251 the command did not start, 254 it did not end
// (it is then ended).
#include <windows.h>

#include <string>

#include "sys/CodePages.h"
#include "sys/ProgramName.h"

namespace {

constexpr DWORD kEndWaitMs = 120000;
constexpr SHORT kColumns = 1000;
constexpr SHORT kRows = 400;

}  // namespace

int main() {
    const wchar_t* after = fw::sys::AfterProgramName(GetCommandLineW());
    while (*after == L' ' || *after == L'\t') ++after;
    std::wstring command = after;
    if (command.empty()) return 250;
    HANDLE report = GetStdHandle(STD_OUTPUT_HANDLE);  // the file or pipe this helper reports to
    FreeConsole();
    if (!AllocConsole()) return 249;
    HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    if (screen == INVALID_HANDLE_VALUE) return 249;
    SetConsoleScreenBufferSize(screen, COORD{kColumns, kRows});

    // The console's own handles for the command's streams, named outright: Wine's new console
    // leaves a process's earlier streams in place.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE input = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                               OPEN_EXISTING, 0, nullptr);
    HANDLE output = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                OPEN_EXISTING, 0, nullptr);
    if (input == INVALID_HANDLE_VALUE || output == INVALID_HANDLE_VALUE) return 249;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = input;
    si.hStdOutput = output;
    si.hStdError = output;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) return 251;
    CloseHandle(pi.hThread);
    if (WaitForSingleObject(pi.hProcess, kEndWaitMs) != WAIT_OBJECT_0) {
        TerminateProcess(pi.hProcess, 254);
        return 254;
    }
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hProcess);

    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(screen, &info)) return 249;
    std::string shown;
    std::wstring row(static_cast<size_t>(info.dwSize.X), L' ');
    for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
        DWORD got = 0;
        ReadConsoleOutputCharacterW(screen, row.data(), static_cast<DWORD>(row.size()), COORD{0, y}, &got);
        std::wstring text(row.data(), got);
        while (!text.empty() && (text.back() == L' ' || text.back() == L'\0')) text.pop_back();
        shown += fw::sys::WideToUtf8(text) + "\n";
    }
    DWORD put = 0;
    WriteFile(report, shown.data(), static_cast<DWORD>(shown.size()), &put, nullptr);
    return static_cast<int>(code);
}
