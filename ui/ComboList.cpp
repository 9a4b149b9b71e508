#include "ui/ComboList.h"

#include <algorithm>

#include "sys/Handle.h"
#include "ui/Dpi.h"

namespace fw::ui {

namespace {

// The width that shows every choice in `font` beside the drop-down arrow and within the frame.
int WidthForChoices(HFONT font, const std::vector<std::string>& items) {
    sys::ScopedMemoryDC dc(nullptr);
    sys::ScopedSelectObject selected(dc.get(), font);
    int widest = 0;
    for (const std::string& item : items) {
        SIZE size{};
        GetTextExtentPoint32A(dc.get(), item.c_str(), static_cast<int>(item.size()), &size);
        widest = std::max<int>(widest, size.cx);
    }
    return widest + GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE) + Scaled(6);
}

}  // namespace

HWND ComboList::Create(const Args& args, const std::vector<std::string>& items) {
    CreateArgs c;
    c.parent = args.parent;
    c.className = "ComboBox";
    c.style = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
    c.id = args.id;
    // The window's height includes the dropped list; the closed box is sized below.
    Placement dropped = args.at;
    // Fonts do not grow in step with the display's DPI: above 96 the box widens to its longest choice.
    if (ScreenDpi() != kLayoutDpi) dropped.width = std::max(dropped.width, WidthForChoices(args.font, items));
    dropped.height = args.at.height + Scaled(8 + 16 * static_cast<int>(items.size()));
    c.at = dropped;
    c.font = args.font;
    c.handCursor = args.handCursor;
    HWND hwnd = Control::Create(c);
    if (hwnd == nullptr) return nullptr;
    for (const std::string& item : items) SendMessageA(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    // The closed box is its selection field plus a frame: size the field until the box has
    // the height asked for (how the frame is counted differs between systems).
    int field = static_cast<int>(SendMessageA(hwnd, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
    for (int attempt = 0; attempt < 4 && field > 0; ++attempt) {
        RECT r;
        GetWindowRect(hwnd, &r);
        const int off = args.at.height - (r.bottom - r.top);
        if (off == 0 || field + off <= 0) break;
        field += off;
        SendMessageA(hwnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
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
