// Start-up time of a GUI program: from the launch to its window shown and idle.
//
// Usage: startup_bench [--children-to FILE] ROUNDS PROGRAM [PROGRAM...]
//
// With --children-to, the child windows of the first program's window are written to FILE at
// its warm-up launch (see SameControlsWindow.cpp), before any other program starts.
//
// Each round starts every program once, in turn, and measures from just before CreateProcess
// until (1) WaitForInputIdle returns, (2) the process has a visible top-level window, and
// (3) that window's thread has answered a sent WM_NULL, i.e. it is back in its message loop
// with the window shown. Then the window is closed and the process awaited. A first,
// unmeasured round warms the file cache and the Wine server. The programs take turns, so that
// both see the same load. Prints the median, the fastest and the slowest run of each program,
// the ratios of the medians and of the fastest runs (what remains when nothing else competes
// for the processors), and last the goal figure: the first program's median over the second's,
// at most 1.10.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Found {
    DWORD pid;
    HWND window;
};

BOOL CALLBACK FindShownWindow(HWND hwnd, LPARAM lp) {
    auto* found = reinterpret_cast<Found*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid == found->pid && IsWindowVisible(hwnd) && GetWindow(hwnd, GW_OWNER) == nullptr) {
        found->window = hwnd;
        return FALSE;
    }
    return TRUE;
}

struct Dump {
    HWND top;
    FILE* file;
};

// class|id|parent id|style|extended style|left|top|width|height|items|text, parents first.
BOOL CALLBACK WriteChild(HWND hwnd, LPARAM lp) {
    auto* dump = reinterpret_cast<Dump*>(lp);
    char kind[64] = {};
    GetClassNameA(hwnd, kind, sizeof kind);
    char text[512] = {};
    GetWindowTextA(hwnd, text, sizeof text);
    for (char* c = text; *c != '\0'; ++c) {
        if (*c == '\r' || *c == '\n') *c = ' ';
    }
    HWND parent = GetParent(hwnd);
    RECT r;
    GetWindowRect(hwnd, &r);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
    LRESULT items = 0;
    if (lstrcmpiA(kind, "ListBox") == 0) items = SendMessageA(hwnd, LB_GETCOUNT, 0, 0);
    if (lstrcmpiA(kind, "ComboBox") == 0) items = SendMessageA(hwnd, CB_GETCOUNT, 0, 0);
    std::fprintf(dump->file, "%s|%d|%d|%lu|%lu|%ld|%ld|%ld|%ld|%ld|%s\n", kind, GetDlgCtrlID(hwnd),
                 parent == dump->top ? 0 : GetDlgCtrlID(parent),
                 static_cast<unsigned long>(GetWindowLongA(hwnd, GWL_STYLE)),
                 static_cast<unsigned long>(GetWindowLongA(hwnd, GWL_EXSTYLE)), r.left, r.top, r.right - r.left,
                 r.bottom - r.top, static_cast<long>(items < 0 ? 0 : items), text);
    return TRUE;
}

bool WriteChildren(HWND window, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) return false;
    Dump dump{window, file};
    EnumChildWindows(window, &WriteChild, reinterpret_cast<LPARAM>(&dump));
    return std::fclose(file) == 0;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// One launch; the milliseconds to shown and idle, or a negative number on failure. With
// `childrenTo`, the window's children are written there once it is idle.
double MeasureOnce(const std::string& program, const std::string& childrenTo = std::string()) {
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::string commandLine = "\"" + program + "\"";
    std::string folder = FolderOf(program);
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    if (!CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si,
                        &pi)) {
        std::fprintf(stderr, "cannot start %s (error %lu)\n", program.c_str(), GetLastError());
        return -1;
    }
    double ms = -1;
    WaitForInputIdle(pi.hProcess, 30000);
    Found found{pi.dwProcessId, nullptr};
    for (int i = 0; i < 30000 && found.window == nullptr; ++i) {
        EnumWindows(&FindShownWindow, reinterpret_cast<LPARAM>(&found));
        if (found.window == nullptr) Sleep(1);
    }
    DWORD_PTR ignored = 0;
    if (found.window != nullptr &&
        SendMessageTimeoutA(found.window, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &ignored) != 0) {
        LARGE_INTEGER end;
        QueryPerformanceCounter(&end);
        ms = Seconds(start, end) * 1000.0;
        if (!childrenTo.empty() && !WriteChildren(found.window, childrenTo)) {
            std::fprintf(stderr, "cannot write %s\n", childrenTo.c_str());
        }
        PostMessageA(found.window, WM_CLOSE, 0, 0);
    } else {
        std::fprintf(stderr, "%s showed no window\n", program.c_str());
    }
    if (WaitForSingleObject(pi.hProcess, 30000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return ms;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

std::string NameOf(const std::string& path) {
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
    std::string childrenTo;
    int first = 1;
    if (argc > 2 && std::string(argv[1]) == "--children-to") {
        childrenTo = argv[2];
        first = 3;
    }
    if (argc < first + 2) {
        std::fprintf(stderr, "usage: startup_bench [--children-to FILE] ROUNDS PROGRAM [PROGRAM...]\n");
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[first]));
    std::vector<std::string> programs(argv + first + 1, argv + argc);
    std::vector<std::vector<double>> times(programs.size());

    for (size_t i = 0; i < programs.size(); ++i) MeasureOnce(programs[i], i == 0 ? childrenTo : std::string());  // warm-up
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < programs.size(); ++i) {
            double ms = MeasureOnce(programs[i]);
            if (ms < 0) return 1;
            times[i].push_back(ms);
        }
    }

    std::printf("Start-up to window shown and idle, %d runs each (milliseconds):\n", rounds);
    std::vector<double> medians;
    for (size_t i = 0; i < programs.size(); ++i) {
        medians.push_back(Median(times[i]));
        std::printf("  %-28s median %7.1f   fastest %7.1f   slowest %7.1f\n", NameOf(programs[i]).c_str(),
                    medians.back(), *std::min_element(times[i].begin(), times[i].end()),
                    *std::max_element(times[i].begin(), times[i].end()));
    }
    // Each program against the last one (the empty window), and the first against the second
    // (the same child windows without our code: what the required controls cost by themselves).
    auto ratio = [&](size_t a, size_t b) {
        if (medians[b] <= 0) return;
        std::printf("Ratio %s / %s: %.2f of the medians, %.2f of the fastest runs\n", NameOf(programs[a]).c_str(),
                    NameOf(programs[b]).c_str(), medians[a] / medians[b],
                    *std::min_element(times[a].begin(), times[a].end()) /
                        *std::min_element(times[b].begin(), times[b].end()));
    };
    const size_t last = programs.size() - 1;
    for (size_t i = 0; i < last; ++i) ratio(i, last);
    if (programs.size() >= 3) ratio(0, 1);
    // The goal: the first program's median at most kGoal times the second one's.
    if (programs.size() >= 2 && medians[1] > 0) {
        const double kGoal = 1.10;
        const double figure = medians[0] / medians[1];
        std::printf("Goal figure: %s / %s median = %.2f (goal: at most %.2f) - %s\n", NameOf(programs[0]).c_str(),
                    NameOf(programs[1]).c_str(), figure, kGoal, figure <= kGoal ? "met" : "NOT met");
    }
    return 0;
}
