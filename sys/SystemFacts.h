// What a run record says about the machine: processor, memory, Windows (and Wine), display
// adapter and display mode. Each fact the system does not tell is left empty, never guessed.
#pragma once

#include <optional>
#include <string>

namespace fw::sys {

struct DisplayMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    std::optional<int> refreshHz;  // empty when the driver says "hardware default" (0 or 1)
};

// Texts are UTF-8: they are read through the wide functions and go into UTF-8 files only.
struct SystemFacts {
    std::optional<std::string> processor;  // the processor's brand name
    std::optional<int> logicalProcessors;
    std::optional<int> processorCores;     // physical cores
    std::optional<unsigned long long> memoryBytes;  // physical memory
    std::optional<std::string> windowsVersion;      // "major.minor", e.g. "5.1" or "10.0"
    std::optional<int> windowsBuild;
    std::optional<std::string> servicePack;         // e.g. "Service Pack 3"; empty when none
    std::optional<std::string> wineVersion;         // only under Wine
    std::optional<std::string> displayAdapter;      // the primary display's adapter
    std::optional<std::string> displayDriverVersion;
    std::optional<DisplayMode> displayMode;         // the primary display's current mode
};

SystemFacts ReadSystemFacts();

}  // namespace fw::sys
