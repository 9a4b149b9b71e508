/*
 * Ties a C++ object to a child window and carries messages between them. Create makes the window
 * and then puts SubclassProc in front of its class procedure; from then on each message is offered
 * to the object's OnMessage and, if not taken, goes on to the class procedure. In the other
 * direction, a container passes what its children send it to RouteToChild, which finds the child's
 * object with FromHwnd. Window and object may end in either order, as both the destructor and
 * WM_NCDESTROY undo the link.
 */
#include "ui/Control.h"

#include "sys/CodePages.h"

#include <vector>

namespace fw::ui {

HBRUSH WhiteBrush() { return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)); }

// The window is not destroyed here. It gets its class procedure back, so that it can live on
// without calling into a deleted object.
Control::~Control() {
    if (hwnd_ != nullptr && IsWindow(hwnd_)) {
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProc_));
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    }
}

HWND Control::Create(const CreateArgs& args) {
    hwnd_ = CreateWindowExA(args.exStyle, args.className, args.text,
                            args.style | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, args.at.left, args.at.top,
                            args.at.width, args.at.height, args.parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.id)), GetModuleHandleA(nullptr),
                            nullptr);
    if (hwnd_ == nullptr) return nullptr;
    handCursor_ = args.handCursor;
    // Sent before the subclass procedure is installed, so a derived OnMessage sees neither this
    // message nor those of the window's creation.
    if (args.font != nullptr) SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(args.font), FALSE);
    // Subclassed wide, so that the control's text passes every message whole, whatever script
    // it is in. The object rides in the window's user data rather than a window property: reading a
    // property costs a trip to the Wine server on every message, the user data does not.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Installed after the user data is set, because FromHwnd takes this procedure as the sign that
    // the user data holds a Control.
    classProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Control::SubclassProc)));
    return hwnd_;
}

Control* Control::FromHwnd(HWND hwnd) {
    // Only windows running our subclass procedure carry a Control in their user data.
    if (hwnd == nullptr ||
        GetWindowLongPtrW(hwnd, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&Control::SubclassProc)) {
        return nullptr;
    }
    return reinterpret_cast<Control*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

LRESULT Control::CallClassProc(UINT msg, WPARAM wp, LPARAM lp) {
    return CallWindowProcW(classProc_, hwnd_, msg, wp, lp);
}

LRESULT CALLBACK Control::SubclassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Control* self = FromHwnd(hwnd);
    if (self == nullptr) return DefWindowProcW(hwnd, msg, wp, lp);
    if (msg == WM_NCDESTROY) {
        // The window goes before its object: detach, so that the object never touches it again.
        WNDPROC classProc = self->classProc_;
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProc));
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        // With the handle null, the destructor, SetEnabled, SetVisible and the text methods skip
        // the window that is gone.
        self->hwnd_ = nullptr;
        return CallWindowProcW(classProc, hwnd, msg, wp, lp);
    }
    // Only the client area shows the hand; borders and scroll bars keep their own cursors.
    // Returning TRUE without calling the class procedure keeps it from setting its cursor over
    // this one.
    if (msg == WM_SETCURSOR && self->handCursor_ && LOWORD(lp) == HTCLIENT) {
        SetCursor(LoadCursor(nullptr, IDC_HAND));
        return TRUE;
    }
    LRESULT result = 0;
    if (self->OnMessage(msg, wp, lp, result)) return result;
    return self->CallClassProc(msg, wp, lp);
}

bool Control::RouteToChild(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
        case WM_COMMAND: {
            // A menu or accelerator command has no control handle in lParam, so it finds no child
            // and is left to the container.
            Control* child = FromHwnd(reinterpret_cast<HWND>(lp));
            if (child == nullptr) return false;
            child->OnCommand(HIWORD(wp));
            result = 0;
            return true;
        }
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
            // For a menu, hwndItem holds a menu handle, not a window, so it must not reach
            // FromHwnd.
            if (item->CtlType == ODT_MENU) return false;
            Control* child = FromHwnd(item->hwndItem);
            if (child == nullptr || !child->OnDrawItem(*item)) return false;
            result = TRUE;
            return true;
        }
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX: {
            Control* child = FromHwnd(reinterpret_cast<HWND>(lp));
            if (child == nullptr) return false;
            HBRUSH brush = child->OnCtlColor(reinterpret_cast<HDC>(wp));
            // A null brush means the child wants the default colours, as Edit does while disabled;
            // the container then handles the message as unrouted.
            if (brush == nullptr) return false;
            result = reinterpret_cast<LRESULT>(brush);
            return true;
        }
    }
    return false;
}

void Control::SetEnabled(bool on) {
    if (hwnd_ != nullptr && (IsWindowEnabled(hwnd_) != FALSE) != on) EnableWindow(hwnd_, on ? TRUE : FALSE);
}

void Control::SetVisible(bool on) {
    // Tests the control's own style bit, since IsWindowVisible would also report false while a
    // parent is hidden, and a control on a hidden panel could then not be hidden itself.
    if (hwnd_ != nullptr && ((GetWindowLongA(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0) != on) {
        ShowWindow(hwnd_, on ? SW_SHOWNA : SW_HIDE);
    }
}

namespace {

std::wstring WideText(HWND hwnd) {
    int length = GetWindowTextLengthW(hwnd);
    std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1);
    int got = GetWindowTextW(hwnd, buffer.data(), length + 1);
    // The length asked for beforehand may be larger than the text, so the count actually copied
    // decides; a failed read gives an empty string.
    return std::wstring(buffer.data(), static_cast<size_t>(got > 0 ? got : 0));
}

}  // namespace

std::string Control::Text() const {
    if (hwnd_ == nullptr) return std::string();
    return sys::WideToUtf8(WideText(hwnd_));
}

bool Control::HasText(const std::string& text) const {
    return hwnd_ != nullptr && WideText(hwnd_) == sys::TextToWide(text);
}

void Control::SetText(const std::string& text) {
    if (hwnd_ == nullptr) return;
    const std::wstring wide = sys::TextToWide(text);
    if (WideText(hwnd_) != wide) SetWindowTextW(hwnd_, wide.c_str());
}

const char* PanelClassName() {
    static const char kName[] = "FwPanel";
    static bool registered = false;
    if (!registered) {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        // Behaviour comes from the Panel object's subclass; the class only gives the window.
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.hbrBackground = WhiteBrush();
        wc.lpszClassName = kName;
        // A class that already exists counts as registered. After any other failure the flag stays
        // false, so the next call tries again, while the name is returned either way.
        registered = RegisterClassExA(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }
    return kName;
}

}  // namespace fw::ui
