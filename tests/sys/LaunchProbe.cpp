// A small program for the launcher tests to start. It records how it was started (the start-up
// window settings and its working folder) in a file beside itself, named after itself with
// ".txt" added, then exits.
// Usage: probe [EXIT-CODE [MILLISECONDS-BEFORE-RECORDING]]
//        probe crash          fails with an access violation it does not handle, after 200 ms
//        probe append FILE TEXT [EXIT-CODE [MILLISECONDS-BEFORE]]
//                             adds TEXT and a line break to FILE, and nothing else
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "crash") == 0) {
        Sleep(200);
        RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    }
    if (argc > 3 && std::strcmp(argv[1], "append") == 0) {
        if (argc > 5) Sleep(static_cast<DWORD>(std::atoi(argv[5])));
        FILE* f = std::fopen(argv[2], "ab");
        if (f == nullptr) return 2;
        std::fprintf(f, "%s\r\n", argv[3]);
        std::fclose(f);
        return argc > 4 ? std::atoi(argv[4]) : 0;
    }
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
