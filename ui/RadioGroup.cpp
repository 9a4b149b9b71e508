/*
 * Builds a group box with its radio buttons as child windows and turns their clicks into item
 * indexes. The buttons themselves hold the choice, which is read back from them, so there is no
 * second copy to keep in step. An item's index is its place in the list given at creation. Program
 * changes and user clicks both end by moving the tab stop to match the new state.
 */
#include "ui/RadioGroup.h"

namespace fw::ui {

HWND RadioGroup::Create(const Args& args, const std::vector<std::string>& items) {
    CreateArgs c;
    c.parent = args.parent;
    c.className = "Button";
    c.text = args.caption;
    c.style = BS_GROUPBOX | WS_CLIPCHILDREN;
    // Tab and arrow keys reach the items inside.
    c.exStyle = WS_EX_CONTROLPARENT;
    c.id = args.id;
    c.at = args.at;
    c.font = args.font;
    HWND group = Control::Create(c);
    if (group == nullptr) return nullptr;
    // Zero or negative columns count as one, which also keeps the division below valid. With 2
    // columns, item 3 lands in row 1, column 1.
    const int columns = args.columns > 0 ? args.columns : 1;
    for (size_t i = 0; i < items.size(); ++i) {
        const int row = static_cast<int>(i) / columns;
        const int column = static_cast<int>(i) % columns;
        DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_AUTORADIOBUTTON;
        // WS_GROUP starts the set within which the automatic buttons uncheck each other and the
        // arrow keys move.
        if (i == 0) style |= WS_GROUP | WS_TABSTOP;
        HWND item = CreateWindowExA(0, "Button", items[i].c_str(), style, args.itemLeft + column * args.itemWidth,
                                    args.itemTop + row * (args.itemHeight + args.itemSpacing), args.itemWidth,
                                    args.itemHeight, group,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.firstItemId + static_cast<int>(i))),
                                    GetModuleHandleA(nullptr), nullptr);
        // A group without all its items fails as a whole, the item's reason left as the last error.
        if (item == nullptr) return nullptr;
        SendMessageA(item, WM_SETFONT, reinterpret_cast<WPARAM>(args.font), FALSE);
        items_.push_back(item);
    }
    return group;
}

int RadioGroup::Selected() const {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (SendMessageA(items_[i], BM_GETCHECK, 0, 0) == BST_CHECKED) return static_cast<int>(i);
    }
    return -1;
}

void RadioGroup::Select(int index) {
    // BM_SETCHECK does not clear the neighbours, so each button is set in turn. An index that
    // matches no item, such as -1, leaves none chosen.
    for (size_t i = 0; i < items_.size(); ++i) {
        WPARAM check = static_cast<int>(i) == index ? BST_CHECKED : BST_UNCHECKED;
        if (static_cast<WPARAM>(SendMessageA(items_[i], BM_GETCHECK, 0, 0)) != check) {
            SendMessageA(items_[i], BM_SETCHECK, check, 0);
        }
    }
    PlaceTabStop();
}

void RadioGroup::SetItemEnabled(size_t i, bool on) {
    if (i < items_.size() && (IsWindowEnabled(items_[i]) != FALSE) != on) EnableWindow(items_[i], on ? TRUE : FALSE);
    PlaceTabStop();
}

// Tab lands on the chosen item, or on the first usable one when none is chosen, as in any
// dialog's radio group.
void RadioGroup::PlaceTabStop() {
    int target = Selected();
    if (target < 0 || !IsWindowEnabled(items_[static_cast<size_t>(target)])) {
        target = -1;
        for (size_t i = 0; i < items_.size() && target < 0; ++i) {
            if (IsWindowEnabled(items_[i])) target = static_cast<int>(i);
        }
    }
    // With every item disabled, the first keeps the tab stop.
    if (target < 0) target = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        LONG style = GetWindowLongA(items_[i], GWL_STYLE);
        LONG wanted = static_cast<int>(i) == target ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP);
        if (wanted != style) SetWindowLongA(items_[i], GWL_STYLE, wanted);
    }
}

// The group box's own caption and frame, on white.
HBRUSH RadioGroup::OnCtlColor(HDC dc) {
    SetBkColor(dc, RGB(255, 255, 255));
    return WhiteBrush();
}

bool RadioGroup::OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    // The radio buttons are plain windows without a control object, so their clicks are matched by
    // handle below; a command from another window is left unhandled.
    if (RouteToChild(msg, wp, lp, result)) return true;
    switch (msg) {
        case WM_COMMAND: {
            HWND from = reinterpret_cast<HWND>(lp);
            for (size_t i = 0; i < items_.size(); ++i) {
                if (items_[i] != from) continue;
                if (HIWORD(wp) == BN_CLICKED) {
                    PlaceTabStop();
                    // An automatic button has already checked itself when BN_CLICKED arrives.
                    // Clicking the item that is already chosen reports it again.
                    if (SendMessageA(from, BM_GETCHECK, 0, 0) == BST_CHECKED && onUserSelect) {
                        onUserSelect(static_cast<int>(i));
                    }
                }
                result = 0;
                return true;
            }
            return false;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            SetBkColor(reinterpret_cast<HDC>(wp), RGB(255, 255, 255));
            result = reinterpret_cast<LRESULT>(WhiteBrush());
            return true;
        case WM_ERASEBKGND: {
            RECT r;
            GetClientRect(Hwnd(), &r);
            FillRect(reinterpret_cast<HDC>(wp), &r, WhiteBrush());
            // Nonzero tells Windows that the background is done. WS_CLIPCHILDREN keeps the fill
            // off the items.
            result = 1;
            return true;
        }
    }
    return false;
}

}  // namespace fw::ui
