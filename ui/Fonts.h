// The window's font: "MS Sans Serif" 8 point, or the nearest stand-in where that face is not
// installed, in a normal and a bold weight.
#pragma once

#include <windows.h>

#include <string>

#include "sys/Handle.h"

namespace fw::ui {

class FormFonts {
public:
    FormFonts();
    HFONT Normal() const { return normal_.get(); }
    HFONT Bold() const { return bold_.get(); }
    // The face actually used: "MS Sans Serif", or the stand-in chosen in its absence.
    const std::string& Face() const { return face_; }

private:
    std::string face_;
    sys::ScopedGdiObj<HFONT> normal_;
    sys::ScopedGdiObj<HFONT> bold_;
};

// The faces tried in order; the first installed one is used.
inline constexpr const char* kFontFaces[] = {"MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "Arial"};
inline constexpr int kFontPoints = 8;

}  // namespace fw::ui
