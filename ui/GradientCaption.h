// A header strip: a horizontal gradient from black at the left edge to white at the right edge
// in 100 steps, with its caption in white bold text. A static control, so its caption reads
// as its window text.
#pragma once

#include "ui/Control.h"

namespace fw::ui {

inline constexpr int kGradientSteps = 100;
inline constexpr int kCaptionLeft = 10;
inline constexpr int kCaptionTop = 8;

// Step `step` (0 to 99) of a strip `width` pixels wide: its columns [left, right) and its grey
// level (0 black to 255 white).
struct GradientBand {
    int left;
    int right;
    int grey;
};
GradientBand GradientStep(int step, int width);

class GradientCaption : public Control {
public:
    HWND Create(HWND parent, int id, const Placement& at, const char* caption, HFONT boldFont);

protected:
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

private:
    HFONT font_ = nullptr;
};

}  // namespace fw::ui
