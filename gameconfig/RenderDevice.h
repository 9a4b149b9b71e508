// The render device written into the two built-in game configurations at a benchmark start
// (TForm1::ApplyRenderDevice), and the detail levels each renderer allows (TForm1::renderChange).
#pragma once

#include "sys/TextLines.h"

namespace fw {

inline constexpr const char* kEngineSectionLine = "[Engine.Engine]";
inline constexpr int kRenderBlockLines = 5;

// The lines that follow "[Engine.Engine]", by renderer index: exactly one device is active.
extern const char* const kRenderBlocks[3][kRenderBlockLines];

// Replaces the render-device block after "[Engine.Engine]" in both game templates with the
// renderer's block (the minimum template already selects the software device). Returns the
// line of "[Engine.Engine]" in the maximum template, or -1 when it has none: then nothing is
// edited rather than the wrong lines.
int ApplyRenderBlocks(int renderer, sys::TextLines& maxGame, sys::TextLines& minGame);

}  // namespace fw
