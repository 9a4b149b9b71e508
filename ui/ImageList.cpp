#include "ui/ImageList.h"

namespace fw::ui {

bool ImageList::Load(int bitmapResourceId) {
    image_.reset(static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(bitmapResourceId),
                                                 IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!image_) return false;
    BITMAP info{};
    GetObjectA(image_.get(), sizeof info, &info);
    count_ = info.bmWidth / kSize;
    mask_.reset(CreateBitmap(info.bmWidth, info.bmHeight, 1, 1, nullptr));

    HDC imageDc = CreateCompatibleDC(nullptr);
    HDC maskDc = CreateCompatibleDC(nullptr);
    HGDIOBJ oldImage = SelectObject(imageDc, image_.get());
    HGDIOBJ oldMask = SelectObject(maskDc, mask_.get());
    // Copying colour to monochrome turns the background colour white and all else black.
    SetBkColor(imageDc, kTransparent);
    BitBlt(maskDc, 0, 0, info.bmWidth, info.bmHeight, imageDc, 0, 0, SRCCOPY);
    // Blacken the transparent parts of the glyphs, so that painting them over the target adds
    // nothing there.
    // (The mask's white turns white on the colour bitmap, so "target and not mask" clears it.)
    SetBkColor(imageDc, RGB(255, 255, 255));
    SetTextColor(imageDc, RGB(0, 0, 0));
    BitBlt(imageDc, 0, 0, info.bmWidth, info.bmHeight, maskDc, 0, 0, 0x00220326 /* DSna */);
    SelectObject(maskDc, oldMask);
    SelectObject(imageDc, oldImage);
    DeleteDC(maskDc);
    DeleteDC(imageDc);
    return count_ > 0;
}

void ImageList::Draw(int index, HDC dc, int x, int y) const {
    if (index < 0 || index >= count_) return;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, mask_.get());
    COLORREF oldBk = SetBkColor(dc, RGB(255, 255, 255));
    COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
    // Keep the target where the mask is white, clear it where the glyph goes, then paint the glyph.
    BitBlt(dc, x, y, kSize, kSize, source, index * kSize, 0, SRCAND);
    SelectObject(source, image_.get());
    BitBlt(dc, x, y, kSize, kSize, source, index * kSize, 0, SRCPAINT);
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBk);
    SelectObject(source, old);
    DeleteDC(source);
}

}  // namespace fw::ui
