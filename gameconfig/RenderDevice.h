// The render device written into the two built-in game configurations at a benchmark start
// (TForm1::ApplyRenderDevice), and the detail levels each renderer allows (TForm1::renderChange).
#pragma once

namespace fw {

inline constexpr const char* kEngineSectionLine = "[Engine.Engine]";
inline constexpr int kRenderBlockLines = 5;

// Renderers by their index in the render list.
enum Renderer { kRendererDirect3D = 0, kRendererOpenGL = 1, kRendererSoftware = 2 };

// Short names for the status line, by renderer index.
extern const char* const kRendererNames[3];

// The lines that follow "[Engine.Engine]", by renderer index: exactly one device is active.
extern const char* const kRenderBlocks[3][kRenderBlockLines];

}  // namespace fw
