// A night of "framewright run --repeat": the run verb driven in this process, as the console
// program drives it, over 5 resolutions and 10 demos of the stand-in game with zero run time
// and no waiting in the pauses. After each run it prints the process's handle count, GDI
// objects and private bytes; at the end, the growth per run (a least-squares slope over the
// runs after the first, which pays for what is made once). Goal: 0 handles, under 4 KiB.
//
//   soak_bench [runs]   (40 when not given)

#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "support/RecordingEnvironment.h"
#include "support/StandInGame.h"

namespace {

struct Sample {
    double handles;
    double gdiObjects;
    double privateBytes;
};

// Wine 8 answers 0 for the handle count (a stub) and for private bytes (it reports swap there):
// the handles are then counted one by one, and the private bytes read as Linux's anonymous
// resident memory of this process.
constexpr ULONG_PTR kHighestHandleProbed = 1 << 16;

double HandlesCountedOneByOne() {
    double n = 0;
    for (ULONG_PTR value = 4; value <= kHighestHandleProbed; value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++n;
    }
    return n;
}

double LinuxAnonymousBytes() {
    HANDLE file = CreateFileA("\\\\?\\unix\\proc\\self\\status", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    char text[8192] = {};
    DWORD got = 0;
    ReadFile(file, text, sizeof text - 1, &got, nullptr);
    CloseHandle(file);
    const char* at = std::strstr(text, "RssAnon:");
    return at != nullptr ? std::atof(at + 8) * 1024.0 : 0;
}

Sample Now() {
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory);
    DWORD handles = 0;
    GetProcessHandleCount(GetCurrentProcess(), &handles);
    return {handles != 0 ? static_cast<double>(handles) : HandlesCountedOneByOne(),
            static_cast<double>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)),
            memory.PrivateUsage != 0 ? static_cast<double>(memory.PrivateUsage) : LinuxAnonymousBytes()};
}

// The console's words are dropped rather than kept, so that the bench itself does not grow;
// each run's "Report:" line marks its end.
class SampledEnvironment : public fw::test::RecordingEnvironment {
public:
    void Out(const std::string& text) override {
        if (text.rfind("  Report: ", 0) != 0) return;
        samples.push_back(Now());
        const Sample& s = samples.back();
        std::printf("%4zu  %8.0f  %8.0f  %12.0f  %8.1f\n", samples.size(), s.handles, s.gdiObjects, s.privateBytes,
                    (static_cast<double>(GetTickCount64()) - started) / 1000.0);
        std::fflush(stdout);
    }
    void Err(const std::string& text) override { std::fprintf(stderr, "%s", text.c_str()); }
    std::vector<Sample> samples;
    double started = static_cast<double>(GetTickCount64());
};

double Slope(const std::vector<Sample>& samples, double Sample::*figure) {
    // Over the runs after the first.
    const size_t n = samples.size() - 1;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i);
        const double y = samples[i + 1].*figure;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    return (static_cast<double>(n) * sxy - sx * sy) / (static_cast<double>(n) * sxx - sx * sx);
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 40;
    if (runs < 3) {
        std::fprintf(stderr, "usage: soak_bench [runs], at least 3\n");
        return 2;
    }
    fw::test::StandInGame game;
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n");
    std::string root = game.Root();
    root.pop_back();

    SampledEnvironment environment;
    const Sample before = Now();
    std::printf("before: %.0f handles, %.0f GDI objects, %.0f private bytes\n", before.handles, before.gdiObjects,
                before.privateBytes);
    std::printf(" run   handles       GDI  privatebytes   seconds\n");
    const int code = fw::cli::Run({"run", "--game", root, "--demos", "all", "--resolutions", "all", "--repeat",
                                   std::to_string(runs)},
                                  environment);
    const Sample after = Now();
    std::printf("after the record: %.0f handles, %.0f GDI objects, %.0f private bytes; exit code %d\n", after.handles,
                after.gdiObjects, after.privateBytes, code);
    if (environment.samples.size() < 3) {
        std::fprintf(stderr, "only %zu runs ended\n", environment.samples.size());
        return 1;
    }
    const auto& s = environment.samples;
    std::printf("growth per run over runs 2..%zu: %.2f handles, %.2f GDI objects, %.0f private bytes "
                "(first to last: %+.0f handles, %+.0f bytes)\n",
                s.size(), Slope(s, &Sample::handles), Slope(s, &Sample::gdiObjects), Slope(s, &Sample::privateBytes),
                s.back().handles - s[1].handles, s.back().privateBytes - s[1].privateBytes);
    std::printf("%d runs of 5 passes x 10 demos in %.1f s\n", runs,
                (static_cast<double>(GetTickCount64()) - environment.started) / 1000.0);
    return 0;
}
