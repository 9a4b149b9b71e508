// Start-up time of a GUI program: from the launch to its window shown and idle.
//
// Usage: startup_bench ROUNDS PROGRAM [PROGRAM...]
//
// Each round starts every program once, in turn, and measures from just before CreateProcess
// until (1) WaitForInputIdle returns, (2) the process has a visible top-level window, and
// (3) that window's thread has answered a sent WM_NULL, i.e. it is back in its message loop
// with the window shown. Then the window is closed and the process awaited. A first,
// unmeasured round warms the file cache and the Wine server. The programs take turns, so that
// both see the same load. Prints the median, the fastest and the slowest run of each program,
// and the ratio of the first program's figures to the last one's: of the medians (the goal),
// and of the fastest runs (what remains when nothing else competes for the processors).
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

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// One launch; the milliseconds to shown and idle, or a negative number on failure.
double MeasureOnce(const std::string& program) {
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
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench ROUNDS PROGRAM [PROGRAM...]\n");
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[1]));
    std::vector<std::string> programs(argv + 2, argv + argc);
    std::vector<std::vector<double>> times(programs.size());

    for (const std::string& p : programs) MeasureOnce(p);  // warm-up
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
    if (programs.size() >= 2 && medians.back() > 0) {
        const std::vector<double>& first = times.front();
        const std::vector<double>& last = times.back();
        std::printf("Ratio %s / %s: %.2f of the medians (goal: at most 1.30), %.2f of the fastest runs\n",
                    NameOf(programs.front()).c_str(), NameOf(programs.back()).c_str(), medians.front() / medians.back(),
                    *std::min_element(first.begin(), first.end()) / *std::min_element(last.begin(), last.end()));
    }
    return 0;
}
