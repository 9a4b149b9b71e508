// Sends a console's Ctrl+C or Ctrl+Break to a program, as the keyboard would: it makes a console
// of its own and shares it with the program it starts, waits until a file shows the program is at work, then
// raises the event and waits for the program's end. Its exit code is the program's.
//
//   ctrl_event_sender c|break MARKER COMMAND LINE...
//
// The event (c: Ctrl+C, break: Ctrl+Break) goes to every process of the console, as a key press
// does; the sender ignores it. The program runs in the sender's process group: Windows gives a
// new group no Ctrl+C, and Wine 8 refused every event (invalid handle) to a console where a
// process ran in a group of its own. Wine 8 refuses Ctrl+Break as well.
// Exit codes of its own: 249 no console could be made, 250 bad usage, 251 the program did not start, 252 the marker never
// appeared, 253 the event was refused, 254 the program did not end (it is then ended).
#include <windows.h>

#include <tlhelp32.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr DWORD kMarkerWaitMs = 60000;
constexpr DWORD kEndWaitMs = 60000;

BOOL WINAPI Ignore(DWORD) { return TRUE; }

// The raw command line after its first `count` arguments (quotes respected).
const char* AfterArguments(const char* line, int count) {
    for (int i = 0; i <= count; ++i) {
        while (*line == ' ' || *line == '\t') ++line;
        if (i == count) break;
        bool quoted = false;
        while (*line != '\0' && (quoted || (*line != ' ' && *line != '\t'))) {
            if (*line == '"') quoted = !quoted;
            ++line;
        }
    }
    return line;
}

// Ends the program and everything it started (the benchmark's game among them), deepest first,
// so that a refused event leaves no game running for the rest of the test's time.
void EndTree(HANDLE program, DWORD programId) {
    std::multimap<DWORD, DWORD> childrenOf;
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snap != INVALID_HANDLE_VALUE) {
        PROCESSENTRY32 entry{};
        entry.dwSize = sizeof entry;
        for (BOOL more = Process32First(snap, &entry); more; more = Process32Next(snap, &entry)) {
            childrenOf.emplace(entry.th32ParentProcessID, entry.th32ProcessID);
        }
        CloseHandle(snap);
    }
    std::vector<DWORD> below;
    for (size_t i = 0, n = 0; i <= below.size(); ++i) {
        const DWORD parent = i == 0 ? programId : below[i - 1];
        auto range = childrenOf.equal_range(parent);
        for (auto it = range.first; it != range.second && n < 4096; ++it, ++n) below.push_back(it->second);
    }
    TerminateProcess(program, 1);
    for (auto it = below.rbegin(); it != below.rend(); ++it) {
        if (HANDLE p = OpenProcess(PROCESS_TERMINATE, FALSE, *it)) {
            TerminateProcess(p, 1);
            CloseHandle(p);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return 250;
    const std::string kind = argv[1];
    const std::string marker = argv[2];
    std::string child = AfterArguments(GetCommandLineA(), 3);
    if (kind != "c" && kind != "break") return 250;
    const DWORD event = kind == "break" ? CTRL_BREAK_EVENT : CTRL_C_EVENT;

    // A console of its own, made here; the streams it was given go on to the program, as the
    // new console replaces them.
    STARTUPINFOA si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    FreeConsole();
    if (!AllocConsole()) return 249;
    SetConsoleCtrlHandler(Ignore, TRUE);  // a handler is not inherited, unlike ignoring Ctrl+C
    PROCESS_INFORMATION pi{};
    if (!CreateProcessA(nullptr, child.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) {
        std::fprintf(stderr, "cannot start %s: error %lu\n", child.c_str(), GetLastError());
        return 251;
    }
    CloseHandle(pi.hThread);

    const ULONGLONG deadline = GetTickCount64() + kMarkerWaitMs;
    while (GetFileAttributesA(marker.c_str()) == INVALID_FILE_ATTRIBUTES) {
        if (GetTickCount64() > deadline || WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0) {
            EndTree(pi.hProcess, pi.dwProcessId);
            return 252;
        }
        Sleep(50);
    }
    if (!GenerateConsoleCtrlEvent(event, 0)) {
        std::fprintf(stderr, "GenerateConsoleCtrlEvent failed: error %lu\n", GetLastError());
        EndTree(pi.hProcess, pi.dwProcessId);
        return 253;
    }
    if (WaitForSingleObject(pi.hProcess, kEndWaitMs) != WAIT_OBJECT_0) {
        EndTree(pi.hProcess, pi.dwProcessId);
        return 254;
    }
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    return static_cast<int>(code);
}
