// Text boxes: a plain one (RzNumericEdit1) and one with a small picker button at its right end
// (ut04demopath, resultspathedit, custedit, demoedit). The box is a standard EDIT control with
// the box's ID, so WM_GETTEXT reads its text; the button is a standard button inside it with
// an ID of its own.
#pragma once

#include <functional>
#include <string>

#include "ui/Control.h"

namespace fw::ui {

class Edit : public Control {
public:
    struct Args {
        HWND parent = nullptr;
        int id = 0;
        Placement at{};
        HFONT font = nullptr;
        const char* text = "";
        COLORREF textColor = RGB(0, 0, 0);
        bool readOnly = false;
        bool alignRight = false;
        bool handCursor = false;
        int buttonId = 0;  // 0: no picker button
    };
    // Null when the box or its button could not be made.
    HWND Create(const Args& args);

    HWND Button() const { return button_; }
    // Enables the box and its button together.
    void SetUsable(bool on);
    // A program change; the user-change callback is not called for it.
    void SetProgramText(const std::string& text);

    // Called after the user changed the text.
    std::function<void()> onUserChange;
    // Called when the picker button is clicked.
    std::function<void()> onButtonClick;

protected:
    void OnCommand(int code) override;
    HBRUSH OnCtlColor(HDC dc) override;
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    HWND button_ = nullptr;
    COLORREF textColor_ = RGB(0, 0, 0);
    bool settingText_ = false;
};

}  // namespace fw::ui
