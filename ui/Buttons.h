// Buttons: the three command buttons drawn in the window's colours with hot tracking, the flat
// tool button showing a glyph, and the check box. All are standard BUTTON controls, so their
// text reads with WM_GETTEXT and a click or the space bar raises BN_CLICKED.
#pragma once


#include <functional>

#include "ui/Control.h"
#include "ui/ImageList.h"

namespace fw::ui {

// Colours of the command buttons.
inline constexpr COLORREF kButtonFace = RGB(244, 244, 240);
inline constexpr COLORREF kButtonHighlight = RGB(106, 141, 244);
inline constexpr COLORREF kButtonHotTrack = RGB(255, 199, 60);

// Tracks whether the mouse is over the control, for drawing it hot.
class HotTracking {
public:
    // Feeds the control's messages; returns true when the hot state changed.
    bool Feed(HWND hwnd, UINT msg);
    bool Hot() const { return hot_; }

private:
    bool hot_ = false;
};

class CommandButton : public Control {
public:
    struct Args {
        HWND parent = nullptr;
        int id = 0;
        Placement at{};
        const char* text = "";
        HFONT font = nullptr;
        COLORREF textColor = RGB(0, 0, 0);
        bool handCursor = false;
    };
    HWND Create(const Args& args);

    std::function<void()> onClick;

protected:
    void OnCommand(int code) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    HFONT font_ = nullptr;
    COLORREF textColor_ = RGB(0, 0, 0);
    HotTracking hot_;
};

// A flat button showing one image of an image list; it takes no keyboard focus.
class ToolButton : public Control {
public:
    HWND Create(HWND parent, int id, const Placement& at, const char* accessibleName, const ImageList* images,
                int image);

    std::function<void()> onClick;

protected:
    void OnCommand(int code) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    const ImageList* images_ = nullptr;
    int image_ = 0;
    HotTracking hot_;
};

class CheckBox : public Control {
public:
    HWND Create(HWND parent, int id, const Placement& at, HFONT font);

    bool Checked() const;
    // A program change; it raises no notification.
    void SetChecked(bool on);

    std::function<void()> onUserChange;

protected:
    void OnCommand(int code) override;
    HBRUSH OnCtlColor(HDC dc) override;
};

}  // namespace fw::ui
