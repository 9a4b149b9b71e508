// What `framewright share` costs: 50 run records of 5 resolutions and 10 demos, two benchmarks
// each, read from their files, the tables made in each format and the picture drawn and written
// (goal: under 200 ms), and the picture's size (goal: under 200 KB). Median and slowest of 20
// rounds.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "cli/ShareCommand.h"
#include "game/Demos.h"
#include "game/Resolutions.h"
#include "record/RecordJson.h"
#include "support/RecordingEnvironment.h"
#include "support/TestSupport.h"
#include "sys/Files.h"

namespace {

constexpr int kRounds = 20;

// Builds everything from k alone, so each launch of the bench measures the same figures. The
// adapter number, 1000 + 17 * k, runs from 1000 to 1833 and is different in each of the 50
// records, while the processor names repeat after seven.
fw::record::RunRecord MadeRecord(int k) {
    fw::record::RunRecord r;
    r.toolName = "Framewright";
    r.toolVersion = "0.99.6";
    r.started = "2005-03-01T20:00:00+01:00";
    r.ended = "2005-03-01T21:00:00+01:00";
    r.outcome = fw::record::kOutcomeComplete;
    r.settings.renderer = "Direct3D";
    r.settings.detail = "Maximum Details";
    r.system.displayAdapter = "Example Graphics " + std::to_string(1000 + 17 * k);
    r.system.displayDriverVersion = "6.14.10." + std::to_string(6000 + k);
    r.system.processor = "Example CPU " + std::to_string(k % 7);
    r.system.windowsVersion = "5.1";
    r.system.windowsBuild = 2600;
    for (int b = 0; b < 2; ++b) {
        fw::record::Run run;
        for (size_t res = 0; res < fw::kResolutionCount; ++res) {
            fw::record::PassRecord pass;
            pass.width = std::stoi(fw::kResolutions[res].widthText);
            pass.height = std::stoi(fw::kResolutions[res].heightText);
            pass.resolution = std::to_string(pass.width) + "x" + std::to_string(pass.height);
            for (size_t d = 0; d < fw::kDemoCount; ++d) {
                fw::record::Result result;
                result.demo = fw::kDemos[d].caption;
                // For k = 3, d = 2, b = 1 and res = 1: (111 + 22) % 90 is 43, so 83 * 1.01 / 1.3
                // gives about 64.48 fps. The second benchmark comes out one percent above the
                // first, and each further resolution is slower.
                result.fps = (40.0 + static_cast<double>((k * 37 + static_cast<int>(d) * 11) % 90)) * (1.0 + 0.01 * b) /
                             (1.0 + 0.3 * static_cast<double>(res));
                // Reads fps back, so fps has to be set first; 64.4846... becomes "64.484615", with
                // the six decimals of std::to_string.
                result.figure = std::to_string(*result.fps);
                pass.results.push_back(result);
            }
            run.passes.push_back(pass);
        }
        r.runs.push_back(run);
    }
    return r;
}

}  // namespace

int main() {
    fw::test::TempDir dir;
    fw::cli::ShareOptions options;
    for (int k = 0; k < 50; ++k) {
        const std::string path = dir / ("record" + std::to_string(k) + ".json");
        // The records are written before any clock starts, so the rounds below pay for reading
        // them but not for making them.
        fw::sys::WriteFileReplacing(path, fw::record::RecordJsonText(MadeRecord(k)));
        options.records.push_back(path);
    }
    options.png = dir / "share.png";
    for (const char* format : {"bbcode", "markdown", "text"}) {
        options.format = format;
        std::vector<double> ms;
        for (int i = 0; i < kRounds; ++i) {
            // A new environment each round, made before the clock starts: its cost stays out of
            // the figure, and one round's output does not pile up on the last one's.
            fw::test::RecordingEnvironment environment;
            const double start = NowMs();
            if (fw::cli::Share(options, environment) != fw::cli::kExitOk) std::printf("failed: %s\n", environment.err.c_str());
            ms.push_back(NowMs() - start);
        }
        std::sort(ms.begin(), ms.end());
        // With 20 sorted rounds, ms[10] is the eleventh value, the upper of the two in the middle.
        std::printf("share of 50 records (5 x 10 each), %-8s with its picture: median %7.2f ms, slowest %7.2f ms"
                    "  (goal: under 200 ms)\n",
                    format, ms[ms.size() / 2], ms.back());
    }
    // Measured before the path is cleared below. Every round wrote to the same path, so this is
    // the size of the picture from the last text round.
    const size_t bytes = fw::test::ReadBytes(options.png).size();
    // What the picture costs of that: the same without it.
    options.png.clear();
    // The format is still "text" from the last turn of the loop above, so this median compares
    // with the text line and the difference is the picture's share.
    std::vector<double> ms;
    for (int i = 0; i < kRounds; ++i) {
        fw::test::RecordingEnvironment environment;
        const double start = NowMs();
        fw::cli::Share(options, environment);
        ms.push_back(NowMs() - start);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("the same, text, without the picture:                           median %7.2f ms\n", ms[ms.size() / 2]);
    std::printf("its picture: %zu bytes (%.1f KB)  (goal: under 200 KB)\n", bytes, static_cast<double>(bytes) / 1024.0);
    return 0;
}
