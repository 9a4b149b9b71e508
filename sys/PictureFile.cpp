#include <windows.h>

#include <map>
#include <utility>

#include "sys/Handle.h"
#include "sys/Picture.h"

// stb_image_write writes into memory here: its own file functions take narrow paths and are not
// compiled, so that every file still goes through the program's own writer.
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace fw::sys {

namespace {

COLORREF Colour(Rgb rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

// Tahoma is on every Windows from 2000 on, and Wine brings its own.
HFONT MakeFont(int size, bool bold) {
    return CreateFontW(-size, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS,
                       L"Tahoma");
}

int WidthOf(HDC dc, const std::wstring& text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

// As much of the text's beginning as fits in `maxWidth` with the ellipsis after it.
std::wstring Fitted(HDC dc, std::wstring text, int maxWidth) {
    if (maxWidth <= 0 || WidthOf(dc, text) <= maxWidth) return text;
    size_t low = 0, high = text.size();
    while (low < high) {
        const size_t mid = (low + high + 1) / 2;
        if (WidthOf(dc, text.substr(0, mid) + L"\u2026") <= maxWidth) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    text.resize(low);
    while (!text.empty() && text.back() == L' ') text.pop_back();
    return text + L"\u2026";
}

void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

Status PngOfPicture(const Picture& picture, std::string& png) {
    png.clear();
    if (picture.width <= 0 || picture.height <= 0) return Status::Failed("The picture has no size.");
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    ScopedMemoryDC dc(nullptr);
    if (dc.get() == nullptr) return LastErrorStatus("The picture could not be drawn");
    ScopedGdiObj<HBITMAP> bitmap(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || bits == nullptr) return LastErrorStatus("The picture could not be drawn");
    {
        ScopedSelectObject selected(dc.get(), bitmap.get());
        auto fill = [&](int x, int y, int w, int h, Rgb colour) {
            ScopedGdiObj<HBRUSH> brush(CreateSolidBrush(Colour(colour)));
            const RECT r{x, y, x + w, y + h};
            FillRect(dc.get(), &r, brush.get());
        };
        fill(0, 0, picture.width, picture.height, picture.background);
        for (const PictureRect& r : picture.rects) fill(r.x, r.y, r.width, r.height, r.colour);

        SetBkMode(dc.get(), TRANSPARENT);
        std::map<std::pair<int, bool>, ScopedGdiObj<HFONT>> fonts;
        for (const PictureText& t : picture.texts) {
            auto& font = fonts[{t.size, t.bold}];
            if (!font) font.reset(MakeFont(t.size, t.bold));
            ScopedSelectObject selectedFont(dc.get(), font.get());
            SetTextColor(dc.get(), Colour(t.colour));
            SetTextAlign(dc.get(), TA_TOP | TA_NOUPDATECP |
                                       (t.align == TextAlign::kRight    ? TA_RIGHT
                                        : t.align == TextAlign::kCentre ? TA_CENTER
                                                                        : TA_LEFT));
            const std::wstring wide = Fitted(dc.get(), Wide(t.text), t.maxWidth);
            TextOutW(dc.get(), t.x, t.y, wide.c_str(), static_cast<int>(wide.size()));
        }
        GdiFlush();
    }

    // GDI's rows are blue, green, red and a spare byte; PNG's red, green, blue.
    const size_t pixels = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
    std::string rgb(pixels * 3, '\0');
    const auto* from = static_cast<const unsigned char*>(bits);
    for (size_t i = 0; i < pixels; ++i) {
        rgb[i * 3] = static_cast<char>(from[i * 4 + 2]);
        rgb[i * 3 + 1] = static_cast<char>(from[i * 4 + 1]);
        rgb[i * 3 + 2] = static_cast<char>(from[i * 4]);
    }
    // Its flat colours pack well with a short search: much faster than the default level, for
    // under one per cent more bytes.
    stbi_write_png_compression_level = 4;
    if (stbi_write_png_to_func(AppendBytes, &png, picture.width, picture.height, 3, rgb.data(), picture.width * 3) ==
        0) {
        png.clear();
        return Status::Failed("The picture could not be encoded as PNG.");
    }
    return Status::Ok();
}

}  // namespace fw::sys
