// How fast the drive search walks a large tree, beside cmd.exe's "dir /s /b" for the same name
// on the same tree. The window is frozen while the search runs, so this is what users feel.
// The search lists folders the fast way of Windows 7 on; the standard way, which older systems
// fall back to, is timed beside it.
//
// Usage: filesearch_bench [files] [rounds]   (defaults: 100000 files, 5 rounds; see README.md)
// The tree goes to %TEMP%\fw-search-bench-<files>\ and is kept for the next run.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "sys/FileSearch.h"
#include "sys/Files.h"
#include "sys/Handle.h"

namespace {

constexpr char kTarget[] = "ut2004.exe";
constexpr int kFanOut = 8;  // subfolders per folder
constexpr int kDepth = 4;   // folder levels below the root

double Seconds() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

bool Touch(const std::string& path) {
    fw::sys::UniqueHandle h(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    return static_cast<bool>(h);
}

void CollectFolders(const std::string& folder, int depth, std::vector<std::string>& out) {
    out.push_back(folder);
    if (depth == kDepth) return;
    for (int i = 0; i < kFanOut; ++i) {
        std::string sub = folder + "dir" + std::to_string(i) + "\\";
        CollectFolders(sub, depth + 1, out);
    }
}

// A tree of kDepth levels with the files spread evenly over its folders, and the target file in
// three places at different depths (one spelled in capitals).
int Generate(const std::string& root, int files, std::vector<std::string>& folders) {
    CollectFolders(root, 0, folders);
    const std::string done = root + "complete.txt";
    if (fw::sys::FileExists(done)) return static_cast<int>(folders.size());
    std::printf("Generating %d files in %zu folders under %s ...\n", files, folders.size(), root.c_str());
    std::fflush(stdout);
    for (const std::string& f : folders) CreateDirectoryA(f.c_str(), nullptr);
    const size_t perFolder = (static_cast<size_t>(files) + folders.size() - 1) / folders.size();
    int made = 0;
    for (const std::string& f : folders) {
        for (size_t i = 0; i < perFolder && made < files; ++i, ++made) {
            if (!Touch(f + "file" + std::to_string(i) + ".dat")) {
                std::printf("cannot create files in %s\n", f.c_str());
                return -1;
            }
        }
    }
    Touch(folders[1] + kTarget);
    Touch(folders[folders.size() / 2] + "UT2004.EXE");
    Touch(folders.back() + kTarget);
    Touch(done);
    return static_cast<int>(folders.size());
}

double TimeOurs(const std::string& root, unsigned threads, fw::sys::DirectoryListing listing, int& matches) {
    auto search = fw::sys::CreateFileSearch(threads, listing);
    matches = 0;
    search->SetOnMatch([&](const std::string&, const std::string&) { ++matches; });
    const double start = Seconds();
    search->Execute(kTarget, root);
    return Seconds() - start;
}

// `cmd /c <what> > output`; the time includes starting cmd.exe.
double TimeCmd(const std::string& what, const std::string& root, const std::string& output, int& lines) {
    std::string command = "cmd.exe /c " + what + " > \"" + output + "\"";
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    const double start = Seconds();
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, root.c_str(), &si, &pi)) return -1;
    fw::sys::UniqueHandle process(pi.hProcess), thread(pi.hThread);
    WaitForSingleObject(process.get(), INFINITE);
    const double elapsed = Seconds() - start;
    std::string text;
    fw::sys::ReadWholeFile(output, text);
    lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return elapsed;
}

double TimeDir(const std::string& root, const std::string& output, int& matches) {
    return TimeCmd("dir /s /b \"" + root + kTarget + "\"", root, output, matches);
}

struct Summary {
    double fastest, median;
};

Summary Summarize(std::vector<double> runs) {
    std::sort(runs.begin(), runs.end());
    return Summary{runs.front(), runs[runs.size() / 2]};
}

void Print(const char* what, const Summary& s, const std::string& note) {
    std::printf("  %-39s %6.3f  %6.3f  %s\n", what, s.fastest, s.median, note.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const int files = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string root = std::string(temp) + "fw-search-bench-" + std::to_string(files) + "\\";
    const std::string output = std::string(temp) + "fw-search-bench-dir.txt";

    std::vector<std::string> folders;
    if (Generate(root, files, folders) < 0) return 1;

    using fw::sys::DirectoryListing;
    int ours = 0, oneThread = 0, standard = 0, dir = 0, none = 0;
    TimeOurs(root, 0, DirectoryListing::Fast, ours);  // warm the caches
    TimeDir(root, output, dir);
    std::vector<double> oursRuns, oneThreadRuns, standardRuns, dirRuns, startRuns;
    for (int r = 0; r < rounds; ++r) {
        oursRuns.push_back(TimeOurs(root, 0, DirectoryListing::Fast, ours));
        oneThreadRuns.push_back(TimeOurs(root, 1, DirectoryListing::Fast, oneThread));
        standardRuns.push_back(TimeOurs(root, 0, DirectoryListing::Compatible, standard));
        dirRuns.push_back(TimeDir(root, output, dir));
        startRuns.push_back(TimeCmd("rem", root, output, none));
    }
    DeleteFileA(output.c_str());

    // Other work on the machine only ever adds time: the fastest round is the steadiest figure.
    const Summary o = Summarize(oursRuns), s = Summarize(standardRuns), d = Summarize(dirRuns);
    std::printf("Tree: %d files in %zu folders, %s\n", files, folders.size(), root.c_str());
    std::printf("%d rounds, seconds:                        fastest median\n", rounds);
    Print("file search (all processors)", o, std::to_string(ours) + " matches");
    Print("file search (one thread)", Summarize(oneThreadRuns), std::to_string(oneThread) + " matches");
    Print("file search (standard listing)", s,
          std::to_string(standard) + " matches; all processors, as systems before Windows 7 list");
    Print("cmd /c dir /s /b", d, std::to_string(dir) + " matches");
    Print("  of which starting cmd.exe", Summarize(startRuns), "(cmd /c rem)");
    std::printf("Ratio dir / file search: %.2f fastest, %.2f median (goal: at least 1.50)\n", d.fastest / o.fastest,
                d.median / o.median);
    std::printf("Ratio dir / standard listing: %.2f fastest, %.2f median\n", d.fastest / s.fastest,
                d.median / s.median);
    return ours == dir && standard == dir ? 0 : 2;
}
