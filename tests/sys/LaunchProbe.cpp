// A small program for the launcher tests to start. It records how it was started (the start-up
// window settings and its working folder) in a file beside itself, named after itself with
// ".txt" added, then exits.
// Usage: probe [EXIT-CODE [MILLISECONDS-BEFORE-RECORDING]]
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    int exitCode = argc > 1 ? std::atoi(argv[1]) : 0;
    if (argc > 2) Sleep(static_cast<DWORD>(std::atoi(argv[2])));

    STARTUPINFOA si{};
    GetStartupInfoA(&si);
    char folder[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, folder);
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);

    char record[MAX_PATH + 8];
    std::snprintf(record, sizeof record, "%s.txt", self);
    if (FILE* f = std::fopen(record, "wb")) {
        std::fprintf(f, "flags=%lu show=%u x=%lu y=%lu cx=%lu cy=%lu folder=%s", si.dwFlags, si.wShowWindow, si.dwX,
                     si.dwY, si.dwXSize, si.dwYSize, folder);
        std::fclose(f);
    }
    return exitCode;
}
