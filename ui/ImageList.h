// A list of 16 x 16 glyphs from one bitmap resource (the glyphs side by side), drawn with the
// transparent colour magenta left out. Plain GDI, so that start-up loads no further library.
#pragma once

#include <windows.h>

#include "sys/Handle.h"

namespace fw::ui {

class ImageList {
public:
    static constexpr int kSize = 16;
    static constexpr COLORREF kTransparent = RGB(255, 0, 255);

    bool Load(int bitmapResourceId);
    int Count() const { return count_; }
    void Draw(int index, HDC dc, int x, int y) const;

private:
    sys::ScopedGdiObj<HBITMAP> image_;  // the glyphs, transparent parts black
    sys::ScopedGdiObj<HBITMAP> mask_;   // monochrome: white where transparent
    int count_ = 0;
};

}  // namespace fw::ui
