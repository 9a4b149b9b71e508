// A picture the program draws itself: rectangles, then lines of text, on a plain background.
// Its maker lays it out; PngOfPicture draws it with GDI into a bitmap in memory (on every
// Windows from XP on) and encodes the bitmap as PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sys/Status.h"

namespace fw::sys {

using Rgb = std::uint32_t;  // 0xRRGGBB

struct PictureRect {
    int x = 0, y = 0, width = 0, height = 0;
    Rgb colour = 0;
};

enum class TextAlign { kLeft, kRight, kCentre };

struct PictureText {
    int x = 0;     // the left edge, the right edge or the centre, as `align` says
    int y = 0;     // the top of the text's line
    std::string text;  // UTF-8, one line
    int size = 12;     // the font's height in pixels
    bool bold = false;
    Rgb colour = 0;
    TextAlign align = TextAlign::kLeft;
    int maxWidth = 0;  // wider than this (as drawn) it is cut short with "…"; 0: no limit
};

struct Picture {
    int width = 0;
    int height = 0;
    Rgb background = 0xFFFFFF;
    std::vector<PictureRect> rects;
    std::vector<PictureText> texts;
};

// The picture as the bytes of a PNG file (8-bit RGB); a failed status when it cannot be drawn.
Status PngOfPicture(const Picture& picture, std::string& png);

}  // namespace fw::sys
