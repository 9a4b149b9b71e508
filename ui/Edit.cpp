#include "ui/Edit.h"

namespace fw::ui {

HWND Edit::Create(const Args& args) {
    textColor_ = args.textColor;
    CreateArgs c;
    c.parent = args.parent;
    c.className = "Edit";
    c.text = args.text;
    c.style = WS_TABSTOP | ES_AUTOHSCROLL | WS_CLIPCHILDREN;
    if (args.readOnly) c.style |= ES_READONLY;
    if (args.alignRight) c.style |= ES_RIGHT;
    c.exStyle = WS_EX_CLIENTEDGE;
    c.id = args.id;
    c.at = args.at;
    c.font = args.font;
    c.handCursor = args.handCursor;
    HWND hwnd = Control::Create(c);
    if (hwnd == nullptr || args.buttonId == 0) return hwnd;

    // The button fills the right end of the box, square, and the text stops short of it.
    RECT client;
    GetClientRect(hwnd, &client);
    const int side = client.bottom - client.top;
    button_ = CreateWindowExA(0, "Button", "...", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_FLAT,
                              client.right - side, 0, side, side, hwnd,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.buttonId)), GetModuleHandleA(nullptr),
                              nullptr);
    // A box without its button fails as a whole, the button's reason left as the last error.
    if (button_ == nullptr) return nullptr;
    SendMessageA(button_, WM_SETFONT, reinterpret_cast<WPARAM>(args.font), FALSE);
    SendMessageA(hwnd, EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, side + 1));
    return hwnd;
}

void Edit::SetUsable(bool on) {
    SetEnabled(on);
    if (button_ != nullptr && (IsWindowEnabled(button_) != FALSE) != on) EnableWindow(button_, on ? TRUE : FALSE);
}

void Edit::SetProgramText(const std::string& text) {
    settingText_ = true;
    SetText(text);
    settingText_ = false;
}

void Edit::OnCommand(int code) {
    if (code == EN_CHANGE && !settingText_ && onUserChange) onUserChange();
}

HBRUSH Edit::OnCtlColor(HDC dc) {
    // A disabled box keeps the system's look, so that it reads as not usable.
    if (!IsWindowEnabled(Hwnd())) return nullptr;
    SetTextColor(dc, textColor_);
    SetBkColor(dc, RGB(255, 255, 255));
    return WhiteBrush();
}

bool Edit::OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg == WM_COMMAND && button_ != nullptr && reinterpret_cast<HWND>(lp) == button_) {
        if (HIWORD(wp) == BN_CLICKED && onButtonClick) onButtonClick();
        result = 0;
        return true;
    }
    return false;
}

}  // namespace fw::ui
