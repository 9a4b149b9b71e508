#include "ui/Picture.h"

#include "ui/Dpi.h"

namespace fw::ui {

HWND Picture::Create(HWND parent, int id, int left, int top, int resourceId) {
    // Kept as the resource's own pixels: loading skips the conversion to the display's format,
    // which the one blit of a paint does as well. On a display of another DPI the picture grows
    // with the layout: loaded at that size, read from the resource's header.
    int width = 0;
    int height = 0;
    if (ScreenDpi() != kLayoutDpi) {
        if (HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(resourceId), RT_BITMAP)) {
            if (const auto* header = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(nullptr, found)))) {
                width = Scaled(header->biWidth);
                height = Scaled(header->biHeight < 0 ? -header->biHeight : header->biHeight);
            }
        }
    }
    bitmap_.reset(static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resourceId),
                                                  IMAGE_BITMAP, width, height, LR_CREATEDIBSECTION)));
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
