// The display's scale. The window's layout is drawn in pixels at 96 dots per inch; on a display
// of another DPI every position and size, the pictures and the strips grow with it, as the fonts
// do, so that the texts fit their controls. At 96 nothing changes.
#pragma once

#include "ui/Control.h"

namespace fw::ui {

inline constexpr int kLayoutDpi = 96;

// The display's dots per inch, read once per process (from the screen's device context).
int ScreenDpi();

// A length of the layout at the display's DPI, rounded to the nearest pixel.
int Scaled(int pixels);
Placement Scaled(const Placement& at);

}  // namespace fw::ui
