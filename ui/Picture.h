// A picture from the program's resources, shown at its own size (the banner Image1).
#pragma once

#include "sys/Handle.h"
#include "ui/Control.h"

namespace fw::ui {

class Picture : public Control {
public:
    // Shows bitmap resource `resourceId` at `left`, `top`; the control takes the bitmap's size.
    HWND Create(HWND parent, int id, int left, int top, int resourceId);

private:
    sys::ScopedGdiObj<HBITMAP> bitmap_;
};

}  // namespace fw::ui
