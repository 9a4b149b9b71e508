// A benchmark with every kind of result, as the window would have gathered it: Rankin's
// botmatch and Torlan's flyby at 800 x 600 and 1600 x 1200; Rankin logs "min / avg / max" as its
// figure and then the game's own block, Torlan nothing and then a figure that is no number.
#pragma once

#include "record/Benchmark.h"

namespace fw::test {

inline record::Benchmark SampleBenchmark() {
    auto at = [](int h, int m, int s, int ms = 0) { return sys::LocalTime{2004, 6, 15, h, m, s, ms, 120}; };
    record::Benchmark b;
    b.started = at(14, 35, 7);
    b.ended = at(14, 40, 21);
    b.choices.renderer = "Direct3D";
    b.choices.detail = "Maximum Details";
    b.choices.botCount = "32";
    b.choices.demos[3] = b.choices.demos[9] = true;
    b.choices.resolutions[1] = b.choices.resolutions[4] = true;

    record::Pass low;
    low.resolution = 1;
    low.start = at(14, 35, 9);
    low.end = at(14, 37, 41, 250);
    low.results = {{3, std::string("45.2 / 61.5 / 80.1 fps"), "", std::nullopt}, {9, std::nullopt, "no result logged by the game", std::nullopt}};
    record::Pass high;
    high.resolution = 4;
    high.start = at(14, 37, 47);
    high.end = at(14, 40, 20, 500);
    high.results = {{3, std::string("Score = 44.100000"), "", std::string("20.125000 / 52.750000 / 101.500000 fps")},
                    {9, std::string("n/a, \"crashed\""), "", std::nullopt}};
    b.passes = {low, high};

    b.system.processor = "Example CPU @ 3.00GHz";
    b.system.logicalProcessors = 8;
    b.system.processorCores = 4;
    b.system.memoryBytes = 17179869184ULL;
    b.system.windowsVersion = "10.0";
    b.system.windowsBuild = 19045;
    b.system.wineVersion = "8.0";
    b.system.displayAdapter = "Example Graphics";
    b.system.displayDriverVersion = "31.0.15.3179";
    b.system.displayMode = sys::DisplayMode{1920, 1080, 32, 60};
    b.gameFolder = "C:\\UT2004Demo\\";
    b.gameVersion = "3.3.6.9";
    return b;
}

}  // namespace fw::test
