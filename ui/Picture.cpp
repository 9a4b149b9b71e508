#include "ui/Picture.h"

#include "ui/Dpi.h"

namespace fw::ui {

HWND Picture::Create(HWND parent, int id, int left, int top, int resourceId) {
    // Kept as the resource's own pixels: loading skips the conversion to the display's format,
    // which the one blit of a paint does as well.
    bitmap_.reset(static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resourceId),
                                                  IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    // On a display of another DPI the picture grows with the layout (loaded again at that size).
    if (bitmap_ && ScreenDpi() != kLayoutDpi) {
        BITMAP info{};
        GetObjectA(bitmap_.get(), sizeof info, &info);
        bitmap_.reset(static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resourceId),
                                                      IMAGE_BITMAP, Scaled(info.bmWidth), Scaled(info.bmHeight),
                                                      LR_CREATEDIBSECTION)));
    }
    CreateArgs c;
    c.parent = parent;
    c.className = "Static";
    c.style = SS_BITMAP;
    c.id = id;
    c.at = {left, top, 0, 0};
    HWND hwnd = Control::Create(c);
    // The control sizes itself to the bitmap; it does not own it.
    if (hwnd != nullptr && bitmap_) SendMessageA(hwnd, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap_.get()));
    return hwnd;
}

}  // namespace fw::ui
