// The run verb's figures for other programs (--figures FILE): one line per run, resolution and
// demo, in the order they ran:
//
//   RUN RESOLUTION DEMO FPS
//   1 1024x768 botmatch-rankin 61.5
//
// RUN counts from 1; RESOLUTION and DEMO are spelled as the options spell them; FPS is the
// average frame rate exactly as the run record's JSON writes it, or "none" when the demo has no
// figure. Plain ASCII, one blank between fields, LF after each line: a line splits at its blanks.
#pragma once

#include <string>

#include "record/RunRecord.h"

namespace fw::cli {

inline constexpr const char* kNoFpsWord = "none";

std::string FiguresText(const record::RunRecord& record);

}  // namespace fw::cli
