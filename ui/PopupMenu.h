// A context menu whose commands arrive at the owner window as WM_COMMAND with the item's ID.
#pragma once

#include <windows.h>

#include <string>

namespace fw::ui {

class PopupMenu {
public:
    PopupMenu();
    ~PopupMenu();
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;

    void Add(int id, const std::string& caption);
    HMENU Handle() const { return menu_; }

    // Opens the menu at a screen point for `owner`; returns when it closes. A point of
    // (-1, -1), as sent for the keyboard's menu key, opens it at the top left of `anchor`.
    void Show(HWND owner, POINT at, HWND anchor) const;

private:
    HMENU menu_ = nullptr;
};

}  // namespace fw::ui
