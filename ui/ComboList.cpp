#include "ui/ComboList.h"

namespace fw::ui {

HWND ComboList::Create(const Args& args, const std::vector<std::string>& items) {
    CreateArgs c;
    c.parent = args.parent;
    c.className = "ComboBox";
    c.style = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
    c.id = args.id;
    // The window's height includes the dropped list; the closed box is sized below.
    Placement dropped = args.at;
    dropped.height = args.at.height + 8 + 16 * static_cast<int>(items.size());
    c.at = dropped;
    c.font = args.font;
    c.handCursor = args.handCursor;
    HWND hwnd = Control::Create(c);
    if (hwnd == nullptr) return nullptr;
    for (const std::string& item : items) SendMessageA(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    // The closed box is its selection field plus a fixed frame: size the field so that the
    // box has the height asked for.
    RECT r;
    GetWindowRect(hwnd, &r);
    LRESULT field = SendMessageA(hwnd, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    int frame = (r.bottom - r.top) - static_cast<int>(field);
    if (field > 0 && args.at.height > frame) {
        SendMessageA(hwnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), args.at.height - frame);
    }
    return hwnd;
}

int ComboList::Selected() const { return static_cast<int>(SendMessageA(Hwnd(), CB_GETCURSEL, 0, 0)); }

void ComboList::Select(int index) {
    if (Selected() != index) SendMessageA(Hwnd(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void ComboList::OnCommand(int code) {
    if (code == CBN_SELCHANGE && onUserChange) onUserChange();
}

}  // namespace fw::ui
