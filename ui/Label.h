// A text label: a static control on white. An ampersand marks a mnemonic, as on any label, so
// "&&" shows as one "&". A self-sizing label follows its text.
#pragma once

#include "ui/Control.h"

namespace fw::ui {

class Label : public Control {
public:
    struct Args {
        HWND parent = nullptr;
        int id = 0;
        Placement at{};  // width and height are ignored when autoSize is set
        const char* text = "";
        HFONT font = nullptr;
        COLORREF color = RGB(0, 0, 0);
        bool autoSize = true;
        bool wordWrap = false;
    };
    HWND Create(const Args& args);

    void SetCaption(const std::string& text);
    void SetLeft(int left);

protected:
    HBRUSH OnCtlColor(HDC dc) override;

private:
    void FitToText();

    HFONT font_ = nullptr;
    COLORREF color_ = RGB(0, 0, 0);
    bool autoSize_ = true;
};

}  // namespace fw::ui
