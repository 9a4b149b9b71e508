#include "ui/ImageList.h"

#include "ui/Dpi.h"

namespace fw::ui {

bool ImageList::Load(int bitmapResourceId) {
    image_.reset(static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(bitmapResourceId),
                                                 IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!image_) return false;
    BITMAP info{};
    GetObjectA(image_.get(), sizeof info, &info);
    count_ = info.bmWidth / kSize;
    mask_.reset(CreateBitmap(info.bmWidth, info.bmHeight, 1, 1, nullptr));

    sys::ScopedMemoryDC imageDc(nullptr);
    sys::ScopedMemoryDC maskDc(nullptr);
    sys::ScopedSelectObject imageIn(imageDc.get(), image_.get());
    sys::ScopedSelectObject maskIn(maskDc.get(), mask_.get());
    // Copying colour to monochrome turns the background colour white and all else black.
    SetBkColor(imageDc.get(), kTransparent);
    BitBlt(maskDc.get(), 0, 0, info.bmWidth, info.bmHeight, imageDc.get(), 0, 0, SRCCOPY);
    // Blacken the transparent parts of the glyphs, so that painting them over the target adds
    // nothing there.
    // (The mask's white turns white on the colour bitmap, so "target and not mask" clears it.)
    SetBkColor(imageDc.get(), RGB(255, 255, 255));
    SetTextColor(imageDc.get(), RGB(0, 0, 0));
    BitBlt(imageDc.get(), 0, 0, info.bmWidth, info.bmHeight, maskDc.get(), 0, 0, 0x00220326 /* DSna */);
    return count_ > 0;
}

void ImageList::Draw(int index, HDC dc, int x, int y) const {
    if (index < 0 || index >= count_) return;
    sys::ScopedMemoryDC source(dc);
    const COLORREF oldBk = SetBkColor(dc, RGB(255, 255, 255));
    const COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
    // Keep the target where the mask is white, clear it where the glyph goes, then paint the glyph.
    {
        sys::ScopedSelectObject mask(source.get(), mask_.get());
        StretchBlt(dc, x, y, Scaled(kSize), Scaled(kSize), source.get(), index * kSize, 0, kSize, kSize, SRCAND);
    }
    {
        sys::ScopedSelectObject glyphs(source.get(), image_.get());
        StretchBlt(dc, x, y, Scaled(kSize), Scaled(kSize), source.get(), index * kSize, 0, kSize, kSize, SRCPAINT);
    }
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBk);
}

}  // namespace fw::ui
