// The frame rate a figure line stands for.
#pragma once

#include <optional>
#include <string_view>

namespace fw::record {

// A figure that is one number ("57.31"), or "min / avg / max" (then the middle one), with
// blanks and a trailing "fps" unit allowed in any letter case: "45.2 / 61.5 / 80.1 fps" gives
// 61.5. Anything else gives nothing. Numbers are plain decimals with a dot.
std::optional<double> FpsOfFigure(std::string_view figure);

}  // namespace fw::record
