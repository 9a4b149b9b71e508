// The three renderers and the four detail levels of the window, by their index in the "render"
// list and the "detailgroup" radio group, with the one rule that ties them together.
#pragma once

#include <array>
#include <cstddef>

namespace fw {

enum RendererIndex { kRendererDirect3D = 0, kRendererOpenGL = 1, kRendererSoftware = 2 };

struct RendererChoice {
    const char* itemText;       // the render list's item
    const char* settingsValue;  // "Render" in the settings file
    const char* name;           // RendererName: the status line's name for it
    const char* optionWord;     // on the command line
};

inline constexpr size_t kRendererCount = 3;
inline constexpr std::array<RendererChoice, kRendererCount> kRenderers = {{
    {"Direct3D", "Direct3D", "Direct3D", "direct3d"},
    {"OpenGL", "OpenGL", "OpenGL", "opengl"},
    {"Software (CPU bench)", "Software", "Software", "software"},
}};

enum DetailIndex { kDetailMaximum = 0, kDetailMinimum = 1, kDetailGameDefault = 2, kDetailCustom = 3 };

struct DetailChoice {
    const char* itemText;       // the detail group's item
    const char* settingsValue;  // "Detail" in the settings file
    const char* optionWord;     // on the command line
};

inline constexpr size_t kDetailCount = 4;
inline constexpr std::array<DetailChoice, kDetailCount> kDetailLevels = {{
    {"Maximum Details", "Maximum", "maximum"},
    {"Minimum Details", "Minimum", "minimum"},
    {"Game Default", "Default", "default"},
    {"Custom Ini File:", "Custom", "custom"},
}};

// The software renderer offers maximum detail only; the others offer every level.
constexpr bool DetailAllowed(int renderer, size_t detail) {
    return renderer != kRendererSoftware || detail == kDetailMaximum;
}

}  // namespace fw
