#include "ui/Label.h"

#include "sys/CodePages.h"
#include "sys/Handle.h"
#include "ui/Dpi.h"

namespace fw::ui {

namespace {

// The size `text` takes in `font`: on one line, or wrapped at `wrapWidth` when that is given.
// A memory DC measures as the control draws and, unlike a window's, needs no trip to the Wine
// server. An ampersand pair counts as one character, as the control shows it.
SIZE MeasureText(HFONT font, const std::string& text, int wrapWidth) {
    sys::ScopedMemoryDC dc(nullptr);
    sys::ScopedSelectObject selected(dc.get(), font);
    TEXTMETRICA tm;
    GetTextMetricsA(dc.get(), &tm);
    RECT r{0, 0, wrapWidth, 0};
    if (!text.empty()) {
        const UINT flags = wrapWidth > 0 ? DT_CALCRECT | DT_WORDBREAK | DT_LEFT : DT_CALCRECT | DT_SINGLELINE | DT_LEFT;
        const std::wstring wide = sys::TextToWide(text);
        DrawTextW(dc.get(), wide.c_str(), static_cast<int>(wide.size()), &r, flags);
    }
    return SIZE{r.right - r.left, wrapWidth > 0 ? r.bottom : tm.tmHeight};
}

}  // namespace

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
    // Made at its final size, rather than sized again once it exists: each move of a window
    // is a round of messages.
    if (autoSize_) {
        const SIZE fit = MeasureText(font_, args.text, 0);
        c.at.width = fit.cx;
        c.at.height = fit.cy;
    } else if (args.wordWrap) {
        // A wrapping label keeps its width and grows taller when its text needs more lines in
        // the font at hand than its height holds.
        const SIZE wrapped = MeasureText(font_, args.text, args.at.width);
        if (wrapped.cy > c.at.height) c.at.height = wrapped.cy;
    }
    return Control::Create(c);
}

void Label::SetCaption(const std::string& text) {
    if (Hwnd() == nullptr || HasText(text)) return;
    SetText(text);
    if (autoSize_) FitToText();
}

void Label::SetLeft(int layoutLeft) {
    HWND hwnd = Hwnd();
    if (hwnd == nullptr) return;
    const int left = Scaled(layoutLeft);
    RECT r;
    GetWindowRect(hwnd, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    if (r.left != left) SetWindowPos(hwnd, nullptr, left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Label::FitToText() {
    const SIZE fit = MeasureText(font_, Text(), 0);
    SetWindowPos(Hwnd(), nullptr, 0, 0, fit.cx, fit.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HBRUSH Label::OnCtlColor(HDC dc) {
    SetTextColor(dc, color_);
    SetBkColor(dc, RGB(255, 255, 255));
    return WhiteBrush();
}

}  // namespace fw::ui
