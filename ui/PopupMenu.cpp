#include "ui/PopupMenu.h"

namespace fw::ui {

PopupMenu::PopupMenu() : menu_(CreatePopupMenu()) {}

PopupMenu::~PopupMenu() {
    if (menu_ != nullptr) DestroyMenu(menu_);
}

void PopupMenu::Add(int id, const std::string& caption) {
    AppendMenuA(menu_, MF_STRING, static_cast<UINT_PTR>(id), caption.c_str());
}

void PopupMenu::Show(HWND owner, POINT at, HWND anchor) const {
    if (at.x == -1 && at.y == -1) {
        RECT r;
        GetWindowRect(anchor != nullptr ? anchor : owner, &r);
        at = {r.left + 4, r.top + 4};
    }
    // The owner must be in front, or the menu would not close when the user clicks elsewhere.
    SetForegroundWindow(owner);
    TrackPopupMenu(menu_, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, owner, nullptr);
    PostMessageA(owner, WM_NULL, 0, 0);
}

}  // namespace fw::ui
