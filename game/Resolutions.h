// The five resolutions, in pass order: the one table that the window's list, the settings file,
// the pass chain and the report read. Index = position in the resolution list. The "x" sign in
// the texts is the byte 0xD7 of the ANSI code page (literals split so it stays one byte).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace fw {

struct Resolution {
    const char* settingsKey;  // key in the settings file's "Resolution" section
    const char* itemText;     // the resolution list's item
    const char* widthText;    // written into the game's configuration, and read back after a pass
    const char* heightText;
    int width;
    int height;
    const char* statusText;     // shown after the renderer's name while the pass runs
    const char* reportHeading;  // the pass's first line in the report
};

inline constexpr size_t kResolutionCount = 5;

inline constexpr std::array<Resolution, kResolutionCount> kResolutions = {{
    {"640", "640 \xD7 480", "640", "480", 640, 480, " benchmarking in progress...    Resolution: 640\xD7" "480",
     "<b><font size=\"5\">Resolution: 640\xD7" "480</font></b><br>"},
    {"800", "800 \xD7 600", "800", "600", 800, 600, " benchmarking in progress...    Resolution: 800\xD7" "600",
     "<b><font size=\"5\">Resolution: 800\xD7" "600</font></b><br>"},
    {"1024", "1024 \xD7 768", "1024", "768", 1024, 768, " benchmarking in progress...    Resolution: 1024\xD7" "768",
     "<b><font size=\"5\">Resolution: 1024\xD7" "768</font></b><br>"},
    {"1280", "1280 \xD7 1024", "1280", "1024", 1280, 1024,
     " benchmarking in progress...    Resolution: 1280\xD7" "1024",
     "<b><font size=\"5\">Resolution: 1280\xD7" "1024</font></b><br>"},
    {"1600", "1600 \xD7 1200", "1600", "1200", 1600, 1200,
     " benchmarking in progress...    Resolution: 1600\xD7" "1200",
     "<b><font size=\"5\">Resolution: 1600\xD7" "1200</font></b><br>"},
}};

// Ticks of the five resolutions, by index.
using ResolutionTicks = std::array<bool, kResolutionCount>;

// The index of the resolution whose width text is exactly `width`; -1 for none.
inline int ResolutionIndexOfWidth(std::string_view width) {
    for (size_t i = 0; i < kResolutionCount; ++i) {
        if (width == kResolutions[i].widthText) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace fw
