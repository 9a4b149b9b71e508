/*
 * Converts layout lengths and rectangles to screen pixels, leaving them unscaled if the device
 * reports no DPI.
 */
#include "ui/Dpi.h"

#include "sys/Handle.h"

namespace fw::ui {

int ScreenDpi() {
    static const int dpi = [] {
        sys::ScopedGetDC screen(nullptr);
        const int y = GetDeviceCaps(screen.get(), LOGPIXELSY);
        return y > 0 ? y : kLayoutDpi;
    }();
    return dpi;
}

int Scaled(int pixels) { return ScreenDpi() == kLayoutDpi ? pixels : MulDiv(pixels, ScreenDpi(), kLayoutDpi); }

Placement Scaled(const Placement& at) {
    if (ScreenDpi() == kLayoutDpi) return at;
    // Edges scaled, so that controls that touch at 96 DPI still touch.
    const int left = Scaled(at.left);
    const int top = Scaled(at.top);
    // At 120 DPI, left 10 and width 10 give edges 13 and 25, so the width is 12 and a neighbour at
    // 20 also starts at 25.
    return Placement{left, top, Scaled(at.left + at.width) - left, Scaled(at.top + at.height) - top};
}

}  // namespace fw::ui
