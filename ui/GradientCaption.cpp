/*
 * Paints a static control as a strip of grey bands with its caption on top. Create asks for owner
 * drawing, and OnDrawItem fills the bands from GradientStep before writing the text.
 */
#include "ui/GradientCaption.h"

#include "sys/CodePages.h"
#include "sys/Handle.h"
#include "ui/Dpi.h"

namespace fw::ui {

GradientBand GradientStep(int step, int width) {
    // A band's right edge is the next one's left, so rounding leaves no gap. At width 287, step 50
    // covers 143 to 146 in grey 128.
    return {step * width / kGradientSteps, (step + 1) * width / kGradientSteps,
            step * 255 / (kGradientSteps - 1)};
}

HWND GradientCaption::Create(HWND parent, int id, const Placement& at, const char* caption, HFONT boldFont) {
    // Kept for OnDrawItem and never deleted here, so the font must outlive the control.
    font_ = boldFont;
    CreateArgs c;
    c.parent = parent;
    c.className = "Static";
    c.text = caption;
    c.style = SS_OWNERDRAW;
    c.id = id;
    c.at = at;
    c.font = boldFont;
    return Control::Create(c);
}

bool GradientCaption::OnDrawItem(const DRAWITEMSTRUCT& item) {
    const RECT& r = item.rcItem;
    const int width = r.right - r.left;
    for (int step = 0; step < kGradientSteps; ++step) {
        GradientBand band = GradientStep(step, width);
        // Strips under 100 pixels have empty bands: at width 50, step 0 runs from 0 to 0.
        if (band.right <= band.left) continue;
        RECT part{r.left + band.left, r.top, r.left + band.right, r.bottom};
        sys::ScopedGdiObj<HBRUSH> brush(CreateSolidBrush(RGB(band.grey, band.grey, band.grey)));
        FillRect(item.hDC, &part, brush.get());
    }
    const std::wstring caption = sys::Utf8ToWide(Text());
    sys::ScopedSelectObject font(item.hDC, font_);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, RGB(255, 255, 255));
    RECT text{r.left + Scaled(kCaptionLeft), r.top + Scaled(kCaptionTop), r.right, r.bottom};
    DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    return true;
}

}  // namespace fw::ui
