/*
 * Offers each message to the child controls' objects first, then paints the sunken edge of a
 * bevelled panel itself and reports whatever is left as unhandled.
 */
#include "ui/Panel.h"

namespace fw::ui {

HWND Panel::Create(const Args& args) {
    loweredBevel_ = args.loweredBevel;
    CreateArgs c;
    c.parent = args.parent;
    c.className = PanelClassName();
    // Tab and arrow keys reach the controls inside.
    c.exStyle = WS_EX_CONTROLPARENT;
    c.style = WS_CLIPCHILDREN;
    c.id = args.id;
    c.at = args.at;
    HWND hwnd = Control::Create(c);
    if (hwnd != nullptr && !args.visible) ShowWindow(hwnd, SW_HIDE);
    return hwnd;
}

bool Panel::OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (RouteToChild(msg, wp, lp, result)) return true;
    if (msg == WM_PAINT && loweredBevel_) {
        PAINTSTRUCT ps;
        // BeginPaint and EndPaint also validate the window; a WM_PAINT reported as handled without
        // them would keep coming back.
        HDC dc = BeginPaint(Hwnd(), &ps);
        RECT r;
        GetClientRect(Hwnd(), &r);
        DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
        EndPaint(Hwnd(), &ps);
        result = 0;
        return true;
    }
    return false;
}

}  // namespace fw::ui
