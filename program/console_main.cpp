// Entry point of framewright.com, the console's way in: cmd.exe finds it before framewright.exe
// for "framewright" and waits for it. It holds none of the program: it starts framewright.exe
// beside it with the same arguments and its own standard handles, and ends with its exit code.
// The child joins this console (see sys/ConsoleParent.h), so Ctrl+C and Ctrl+Break reach it
// there; this process lets them pass and goes on waiting for the child's own end.
#include <windows.h>

#include "sys/ConsoleParent.h"
#include "sys/ProgramName.h"

// Written against the system's functions alone: the C++ library would make this small program
// several times its size.
namespace {

// As the command line verbs end when nothing could be started.
constexpr DWORD kExitNotStarted = 3;
// Windows ends a process whose console closes once its handler returns, at the latest after 5 s;
// the child cleans up in that time (sys/ConsoleInterrupt.cpp), and its end is awaited here.
constexpr DWORD kCloseWaitMs = 4500;
// The longest path the wide functions take.
constexpr DWORD kPathChars = 32768;

HANDLE volatile g_child = nullptr;  // set once started; read by the event handler's thread

BOOL WINAPI OnConsoleEvent(DWORD type) {
    const HANDLE child = g_child;
    if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT && child != nullptr) {
        WaitForSingleObject(child, kCloseWaitMs);
    }
    return TRUE;  // the child answers the event; this process waits for its exit code
}

wchar_t* NewText(size_t chars) {
    return static_cast<wchar_t*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, chars * sizeof(wchar_t)));
}

// Wide text to standard error: as characters on a console, else in the ANSI code page, as the
// window program writes its own output.
void TellError(const wchar_t* text) {
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (err == nullptr || err == INVALID_HANDLE_VALUE) return;
    const int length = lstrlenW(text);
    DWORD done = 0;
    DWORD mode = 0;
    if (GetConsoleMode(err, &mode)) {
        WriteConsoleW(err, text, static_cast<DWORD>(length), &done, nullptr);
        return;
    }
    const int n = WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return;
    char* ansi = static_cast<char*>(HeapAlloc(GetProcessHeap(), 0, static_cast<size_t>(n)));
    if (ansi == nullptr) return;
    WideCharToMultiByte(CP_ACP, 0, text, length, ansi, n, nullptr, nullptr);
    WriteFile(err, ansi, static_cast<DWORD>(n), &done, nullptr);
}

// "<program> <what>\n", or "<program>: <the system's reason>\n" after a failed call.
void TellAbout(const wchar_t* before, const wchar_t* program, const wchar_t* after, DWORD error) {
    wchar_t* reason = nullptr;
    if (error != 0) {
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&reason), 0, nullptr);
    }
    wchar_t* text = NewText(static_cast<size_t>(lstrlenW(before) + lstrlenW(program) + lstrlenW(after) +
                                                (reason != nullptr ? lstrlenW(reason) : 16) + 4));
    if (text == nullptr) return;
    lstrcatW(text, before);
    lstrcatW(text, program);
    lstrcatW(text, after);
    if (reason != nullptr) {
        for (int end = lstrlenW(reason); end > 0 && (reason[end - 1] == L'\n' || reason[end - 1] == L'\r' ||
                                                     reason[end - 1] == L' ' || reason[end - 1] == L'.');) {
            reason[--end] = L'\0';
        }
        lstrcatW(text, reason);
        LocalFree(reason);
    } else if (error != 0) {
        wsprintfW(text + lstrlenW(text), L"error %lu", error);
    }
    lstrcatW(text, L"\n");
    TellError(text);
}

// Wine names a program started from outside every drive "unix\..."; such a path only opens in
// its long form. Gives `path`, or the same with "\\?\" in the room before it.
constexpr DWORD kLongPrefix = 4;
wchar_t* Openable(wchar_t* path) {
    if (CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, path, 5, L"unix\\", 5) != CSTR_EQUAL) return path;
    CopyMemory(path - kLongPrefix, L"\\\\?\\", kLongPrefix * sizeof(wchar_t));
    return path - kLongPrefix;
}

// This program's path with ".exe" for its extension, the window program beside it; null when the
// path cannot be had.
wchar_t* WindowProgramPath() {
    wchar_t* buffer = NewText(kLongPrefix + kPathChars + 4);
    if (buffer == nullptr) return nullptr;
    wchar_t* path = buffer + kLongPrefix;
    const DWORD n = GetModuleFileNameW(nullptr, path, kPathChars);
    if (n == 0 || n >= kPathChars) return nullptr;
    DWORD end = n;
    for (DWORD i = n; i > 0 && path[i - 1] != L'\\' && path[i - 1] != L'/'; --i) {
        if (path[i - 1] == L'.') {
            end = i - 1;
            break;
        }
    }
    lstrcpyW(path + end, L".exe");
    return Openable(path);
}

HANDLE StandardHandle(DWORD which) {
    HANDLE h = GetStdHandle(which);
    // Redirections the parent gave without inheritance still go on to the child.
    if (h != nullptr && h != INVALID_HANDLE_VALUE) SetHandleInformation(h, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return h;
}

}  // namespace

int main() {
    const wchar_t* program = WindowProgramPath();
    if (program == nullptr) {
        TellAbout(L"Cannot find ", L"framewright.exe", L": ", GetLastError());
        return static_cast<int>(kExitNotStarted);
    }
    if (GetFileAttributesW(program) == INVALID_FILE_ATTRIBUTES) {
        TellAbout(L"", program,
                  L" is missing. framewright.com only starts framewright.exe, which must be in the same folder.", 0);
        return static_cast<int>(kExitNotStarted);
    }
    const wchar_t* arguments = fw::sys::AfterProgramName(GetCommandLineW());
    wchar_t* line = NewText(static_cast<size_t>(lstrlenW(program) + lstrlenW(arguments) + 3));
    if (line == nullptr) return static_cast<int>(kExitNotStarted);
    lstrcatW(line, L"\"");
    lstrcatW(line, program);
    lstrcatW(line, L"\"");
    lstrcatW(line, arguments);

    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = StandardHandle(STD_INPUT_HANDLE);
    si.hStdOutput = StandardHandle(STD_OUTPUT_HANDLE);
    si.hStdError = StandardHandle(STD_ERROR_HANDLE);
    SetEnvironmentVariableW(fw::sys::kConsoleParentVariable, L"1");
    // Installed before the child starts: an event from then on ends only the child's work.
    SetConsoleCtrlHandler(&OnConsoleEvent, TRUE);
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(program, line, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) {
        TellAbout(L"Cannot start ", program, L": ", GetLastError());
        return static_cast<int>(kExitNotStarted);
    }
    CloseHandle(pi.hThread);
    g_child = pi.hProcess;
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 0;
    if (!GetExitCodeProcess(pi.hProcess, &code)) code = kExitNotStarted;
    return static_cast<int>(code);
}
