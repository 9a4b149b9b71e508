// Shapes drawn on the window that take no input: a bevel showing only its bottom line
// (Bevel1, Bevel2) and a white rectangle (Shape1, which hides the detail group's frame).
#pragma once

#include "ui/Control.h"

namespace fw::ui {

class Decoration : public Control {
public:
    enum class Look { BottomLine, WhiteRectangle };
    HWND Create(HWND parent, int id, const Placement& at, Look look);

protected:
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

private:
    Look look_ = Look::BottomLine;
};

}  // namespace fw::ui
