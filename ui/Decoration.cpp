/*
 * Draws flat shapes as owner-drawn static controls: Create stores the look and makes the window,
 * and OnDrawItem paints from it.
 */
#include "ui/Decoration.h"

namespace fw::ui {

HWND Decoration::Create(HWND parent, int id, const Placement& at, Look look) {
    // Set before the window exists, so that even a first draw request during creation would find
    // it.
    look_ = look;
    CreateArgs c;
    c.parent = parent;
    c.className = "Static";
    c.style = SS_OWNERDRAW;
    c.id = id;
    c.at = at;
    return Control::Create(c);
}

bool Decoration::OnDrawItem(const DRAWITEMSTRUCT& item) {
    RECT r = item.rcItem;
    FillRect(item.hDC, &r, WhiteBrush());
    if (look_ == Look::BottomLine) {
        // A lowered line: shadow above highlight, the last two rows of the bevel.
        RECT shadow{r.left, r.bottom - 2, r.right, r.bottom - 1};
        // FillRect leaves out the bottom edge: with r.bottom at 47, shadow takes row 45 and
        // highlight row 46.
        RECT highlight{r.left, r.bottom - 1, r.right, r.bottom};
        FillRect(item.hDC, &shadow, GetSysColorBrush(COLOR_BTNSHADOW));
        FillRect(item.hDC, &highlight, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
    }
    return true;
}

}  // namespace fw::ui
