/*
 * Builds push buttons, picture buttons and check boxes on the system's Button class. The first two
 * are owner-drawn: HotTracking watches their mouse messages, a change of its state asks for a
 * repaint, and OnDrawItem paints the whole face from the item state. A click arrives as BN_CLICKED
 * and ends in the owner's callback, if one is set. The check box leaves its toggling to the
 * system.
 */
#include "ui/Buttons.h"

#include "ui/Dpi.h"

#include "sys/CodePages.h"
#include "sys/Handle.h"

namespace fw::ui {

namespace {

void FillSolid(HDC dc, const RECT& r, COLORREF color) {
    sys::ScopedGdiObj<HBRUSH> brush(CreateSolidBrush(color));
    FillRect(dc, &r, brush.get());
}

// FrameRect draws a thin border, so a thicker one is nested inwards: thickness 2 on 0,0,10,10
// draws that rectangle, then 1,1,9,9.
void Frame(HDC dc, RECT r, COLORREF color, int thickness) {
    sys::ScopedGdiObj<HBRUSH> brush(CreateSolidBrush(color));
    for (int i = 0; i < thickness; ++i) {
        FrameRect(dc, &r, brush.get());
        InflateRect(&r, -1, -1);
    }
}

}  // namespace

// Returns true when the hot state flips, which is when a repaint is due. TrackMouseEvent gives one
// WM_MOUSELEAVE per request, so the first move after each leave asks again.
bool HotTracking::Feed(HWND hwnd, UINT msg) {
    if (msg == WM_MOUSEMOVE && !hot_) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd, 0};
        TrackMouseEvent(&track);
        hot_ = true;
        return true;
    }
    if (msg == WM_MOUSELEAVE && hot_) {
        hot_ = false;
        return true;
    }
    return false;
}

HWND CommandButton::Create(const Args& args) {
    font_ = args.font;
    textColor_ = args.textColor;
    CreateArgs c;
    c.parent = args.parent;
    c.className = "Button";
    c.text = args.text;
    c.style = WS_TABSTOP | BS_OWNERDRAW;
    c.id = args.id;
    c.at = args.at;
    c.font = args.font;
    c.handCursor = args.handCursor;
    return Control::Create(c);
}

void CommandButton::OnCommand(int code) {
    if (code == BN_CLICKED && onClick) onClick();
}

bool CommandButton::OnMessage(UINT msg, WPARAM, LPARAM, LRESULT&) {
    if (hot_.Feed(Hwnd(), msg)) InvalidateRect(Hwnd(), nullptr, FALSE);
    return false;
}

bool CommandButton::OnDrawItem(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    const bool focused = (item.itemState & ODS_FOCUS) != 0;

    // The face must be filled anew on each call: DrawFocusRect below works by XOR, and drawing it
    // over an old mark would erase the mark.
    FillSolid(dc, r, kButtonFace);
    Frame(dc, r, GetSysColor(COLOR_BTNSHADOW), 1);
    RECT inner = r;
    InflateRect(&inner, -1, -1);
    if (!disabled && (pressed || focused)) {
        Frame(dc, inner, kButtonHighlight, 1);
    }
    if (!disabled && hot_.Hot()) {
        // The hot mark: a bar along the bottom edge.
        RECT bar{inner.left, inner.bottom - 3, inner.right, inner.bottom};
        // On a button 25 high, inner ends at 24 and the bar fills rows 21 to 23, over the lower
        // edge of the highlight frame.
        FillSolid(dc, bar, kButtonHotTrack);
    }

    const std::wstring text = sys::Utf8ToWide(Text());
    RECT textRect = r;
    if (pressed) OffsetRect(&textRect, 1, 1);
    {
        sys::ScopedSelectObject font(dc, font_);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, disabled ? GetSysColor(COLOR_GRAYTEXT) : textColor_);
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textRect,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (focused && !disabled) {
        RECT focus = r;
        InflateRect(&focus, -4, -4);
        DrawFocusRect(dc, &focus);
    }
    return true;
}

HWND ToolButton::Create(HWND parent, int id, const Placement& at, const char* accessibleName, const ImageList* images,
                        int image) {
    // Just the pointer is kept, and OnDrawItem uses it unchecked, so the image list must exist for
    // as long as the button is drawn.
    images_ = images;
    image_ = image;
    CreateArgs c;
    c.parent = parent;
    c.className = "Button";
    // Drawn by us, so the name is never shown; it is there for screen readers.
    c.text = accessibleName;
    c.style = BS_OWNERDRAW;
    c.id = id;
    c.at = at;
    return Control::Create(c);
}

void ToolButton::OnCommand(int code) {
    if (code == BN_CLICKED && onClick) onClick();
}

bool ToolButton::OnMessage(UINT msg, WPARAM, LPARAM, LRESULT& result) {
    if (hot_.Feed(Hwnd(), msg)) InvalidateRect(Hwnd(), nullptr, FALSE);
    // A tool button leaves the keyboard focus where it was.
    if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK) {
        // The system's own handling of a press would take the focus, so the press is done by hand.
        // Capture brings the release here even if the pointer has left; a double click counts as a
        // second press.
        SetCapture(Hwnd());
        SendMessageA(Hwnd(), BM_SETSTATE, TRUE, 0);
        result = 0;
        return true;
    }
    if (msg == WM_LBUTTONUP && GetCapture() == Hwnd()) {
        // Read before the state is cleared on the next line, or no release would count as a click.
        const bool pressed = (SendMessageA(Hwnd(), BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
        SendMessageA(Hwnd(), BM_SETSTATE, FALSE, 0);
        ReleaseCapture();
        if (pressed) {
            SendMessageA(GetParent(Hwnd()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Hwnd()), BN_CLICKED),
                         reinterpret_cast<LPARAM>(Hwnd()));
        }
        result = 0;
        return true;
    }
    return false;
}

bool ToolButton::OnDrawItem(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    FillRect(dc, &r, WhiteBrush());
    if (pressed) {
        DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
    } else if (hot_.Hot()) {
        DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
    }
    const int shift = pressed ? 1 : 0;
    const int side = Scaled(ImageList::kSize);
    // Centres the picture: a side of 16 in a width of 30 starts 7 in, or 8 while pressed.
    images_->Draw(image_, dc, r.left + (r.right - r.left - side) / 2 + shift, r.top + (r.bottom - r.top - side) / 2 + shift);
    return true;
}

HWND CheckBox::Create(HWND parent, int id, const Placement& at, HFONT font) {
    CreateArgs c;
    c.parent = parent;
    c.className = "Button";
    c.style = WS_TABSTOP | BS_AUTOCHECKBOX;
    c.id = id;
    c.at = at;
    c.font = font;
    return Control::Create(c);
}

bool CheckBox::Checked() const { return SendMessageA(Hwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void CheckBox::SetChecked(bool on) {
    // BM_SETCHECK sends no BN_CLICKED, so a change made by the program does not reach
    // onUserChange.
    if (Checked() != on) SendMessageA(Hwnd(), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CheckBox::OnCommand(int code) {
    // BS_AUTOCHECKBOX has toggled the box before this notice arrives, so Checked already gives the
    // new value.
    if (code == BN_CLICKED && onUserChange) onUserChange();
}

HBRUSH CheckBox::OnCtlColor(HDC dc) {
    SetBkColor(dc, RGB(255, 255, 255));
    return WhiteBrush();
}

}  // namespace fw::ui
