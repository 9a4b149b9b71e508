/*
 * Fills an owner-drawn list box with strings and paints each row as a check box followed by its
 * text. No tick is stored in the object: Checked asks the list box, SetChecked changes its
 * selection, and OnDrawItem reads the selected state it is given. A user's toggle arrives through
 * OnCommand or, for the space bar, through OnMessage, and both end in onUserChange. Create has to
 * succeed first, since the other calls send messages to its window.
 */
#include "ui/CheckList.h"

#include "sys/Handle.h"
#include "ui/Dpi.h"

namespace fw::ui {

namespace {
constexpr int kBoxSize = 13;
constexpr int kBoxLeft = 2;
constexpr int kTextGap = 4;
}  // namespace

HWND CheckList::Create(const Args& args, const std::vector<std::string>& items) {
    // Kept because OnDrawItem selects it at every repaint; the list does not delete it, so the
    // font must outlive the list.
    font_ = args.font;
    CreateArgs c;
    c.parent = args.parent;
    c.className = "ListBox";
    c.style = WS_TABSTOP | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_MULTIPLESEL | LBS_NOTIFY |
              LBS_NOINTEGRALHEIGHT;
    if (args.columns > 1) {
        c.style |= LBS_MULTICOLUMN;
    } else {
        c.style |= WS_VSCROLL;
    }
    if (args.horizontalExtent > 0) c.style |= WS_HSCROLL;
    c.exStyle = args.frame ? WS_EX_CLIENTEDGE : 0;
    c.id = args.id;
    c.at = args.at;
    c.font = args.font;
    HWND hwnd = Control::Create(c);
    if (hwnd == nullptr) return nullptr;
    // A fixed-height owner-drawn list asks its parent for the height while it is being created,
    // before this object is attached, and RouteToChild does not handle that message. So the height
    // is set here.
    SendMessageA(hwnd, LB_SETITEMHEIGHT, 0, args.itemHeight);
    for (const std::string& item : items) SendMessageA(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    if (args.columns > 1) {
        RECT client;
        GetClientRect(hwnd, &client);
        // The division rounds down, so the columns never exceed the client width: 301 pixels in 2
        // columns gives 150 each.
        SendMessageA(hwnd, LB_SETCOLUMNWIDTH, (client.right - client.left) / args.columns, 0);
    }
    if (args.horizontalExtent > 0) SendMessageA(hwnd, LB_SETHORIZONTALEXTENT, args.horizontalExtent, 0);
    return hwnd;
}

size_t CheckList::Count() const {
    LRESULT n = SendMessageA(Hwnd(), LB_GETCOUNT, 0, 0);
    return n > 0 ? static_cast<size_t>(n) : 0;
}

// LB_GETSEL gives LB_ERR, which is negative, for an index out of range, so such an item counts as
// not ticked.
bool CheckList::Checked(size_t i) const { return SendMessageA(Hwnd(), LB_GETSEL, i, 0) > 0; }

void CheckList::SetChecked(size_t i, bool on) {
    if (Checked(i) == on) return;
    // A tick set by the program (the stored ticks at start-up) must not scroll the list: it
    // opens at its first item, as the user left it.
    const LRESULT top = SendMessageA(Hwnd(), LB_GETTOPINDEX, 0, 0);
    SendMessageA(Hwnd(), LB_SETSEL, on ? TRUE : FALSE, static_cast<LPARAM>(i));
    if (top != LB_ERR) SendMessageA(Hwnd(), LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
}

void CheckList::OnCommand(int code) {
    if (code == LBN_SELCHANGE && onUserChange) onUserChange();
}

bool CheckList::OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    // Not every system notifies a tick toggled with the space bar (Wine does not), so report it
    // here; reading the ticks twice does no harm where it does.
    if (msg == WM_KEYDOWN && wp == VK_SPACE) {
        // The class procedure runs first, so that the callback reads the new tick. Returning true
        // then keeps SubclassProc from passing the key on again, which would toggle the tick back.
        result = CallClassProc(msg, wp, lp);
        if (onUserChange) onUserChange();
        return true;
    }
    return false;
}

bool CheckList::OnDrawItem(const DRAWITEMSTRUCT& item) {
    if (item.itemID == static_cast<UINT>(-1)) return true;
    HDC dc = item.hDC;
    const RECT& r = item.rcItem;
    if (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        FillRect(dc, &r, WhiteBrush());
        const bool disabled = (item.itemState & ODS_DISABLED) != 0;
        const int boxSize = Scaled(kBoxSize);
        // Centred in the row: at 96 DPI a 17 pixel row leaves (17 - 13) / 2 = 2 pixels above the
        // box. The box spans 2 to 15 across, and the text starts at 19.
        RECT box{r.left + Scaled(kBoxLeft), r.top + (r.bottom - r.top - boxSize) / 2, 0, 0};
        box.right = box.left + boxSize;
        box.bottom = box.top + boxSize;
        UINT state = DFCS_BUTTONCHECK | DFCS_FLAT;
        if (item.itemState & ODS_SELECTED) state |= DFCS_CHECKED;
        if (disabled) state |= DFCS_INACTIVE;
        DrawFrameControl(dc, &box, DFC_BUTTON, state);

        char text[256];
        // LB_GETTEXT takes no buffer size, so the length is checked first. At most 255 bytes fit
        // beside the terminator; for a longer text or LB_ERR only the box is drawn.
        LRESULT length = SendMessageA(item.hwndItem, LB_GETTEXTLEN, item.itemID, 0);
        if (length >= 0 && length < static_cast<LRESULT>(sizeof text)) {
            SendMessageA(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(text));
            sys::ScopedSelectObject font(dc, font_);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
            RECT textRect{box.right + Scaled(kTextGap), r.top, r.right, r.bottom};
            DrawTextA(dc, text, static_cast<int>(length), &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
        if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &r);
    } else if (item.itemAction & ODA_FOCUS) {
        // The focus mark is drawn inverting: drawing it again takes it away.
        DrawFocusRect(dc, &r);
    }
    return true;
}

HBRUSH CheckList::OnCtlColor(HDC dc) {
    SetBkColor(dc, RGB(255, 255, 255));
    return WhiteBrush();
}

}  // namespace fw::ui
