#include "ui/Label.h"

#include "sys/Handle.h"

namespace fw::ui {

HWND Label::Create(const Args& args) {
    font_ = args.font;
    color_ = args.color;
    autoSize_ = args.autoSize;
    CreateArgs c;
    c.parent = args.parent;
    c.className = "Static";
    c.text = args.text;
    c.style = args.wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP;
    c.id = args.id;
    c.at = args.at;
    c.font = args.font;
    HWND hwnd = Control::Create(c);
    if (hwnd != nullptr && autoSize_) FitToText();
    if (hwnd != nullptr && args.wordWrap) GrowToWrappedText(args.at.height);
    return hwnd;
}

void Label::SetCaption(const std::string& text) {
    if (Hwnd() == nullptr || Text() == text) return;
    SetText(text);
    if (autoSize_) FitToText();
}

void Label::SetLeft(int left) {
    HWND hwnd = Hwnd();
    if (hwnd == nullptr) return;
    RECT r;
    GetWindowRect(hwnd, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    if (r.left != left) SetWindowPos(hwnd, nullptr, left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Label::FitToText() {
    HWND hwnd = Hwnd();
    std::string text = Text();
    // A memory DC measures the same and, unlike a window's, needs no trip to the Wine server.
    TEXTMETRICA tm;
    int width = 0;
    {
        sys::ScopedMemoryDC dc(nullptr);
        sys::ScopedSelectObject font(dc.get(), font_);
        GetTextMetricsA(dc.get(), &tm);
        if (!text.empty()) {
            // Measured as the control draws it: an ampersand pair counts as one character.
            RECT r{0, 0, 0, 0};
            DrawTextA(dc.get(), text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_SINGLELINE | DT_LEFT);
            width = r.right - r.left;
        }
    }
    SetWindowPos(hwnd, nullptr, 0, 0, width, tm.tmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A wrapping label keeps its width and grows taller when its text needs more lines in the
// font at hand than its height holds.
void Label::GrowToWrappedText(int minHeight) {
    HWND hwnd = Hwnd();
    std::string text = Text();
    RECT client;
    GetClientRect(hwnd, &client);
    RECT r{0, 0, client.right, 0};
    {
        sys::ScopedMemoryDC dc(nullptr);
        sys::ScopedSelectObject font(dc.get(), font_);
        DrawTextA(dc.get(), text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_LEFT);
    }
    if (r.bottom > minHeight) {
        SetWindowPos(hwnd, nullptr, 0, 0, client.right, r.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

HBRUSH Label::OnCtlColor(HDC dc) {
    SetTextColor(dc, color_);
    SetBkColor(dc, RGB(255, 255, 255));
    return WhiteBrush();
}

}  // namespace fw::ui
