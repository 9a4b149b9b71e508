// A white container window (Panel1, HidePanel), optionally with a lowered one-pixel bevel. It
// passes its children's notifications to their objects.
#pragma once

#include "ui/Control.h"

namespace fw::ui {

class Panel : public Control {
public:
    struct Args {
        HWND parent = nullptr;
        int id = 0;
        Placement at{};
        bool loweredBevel = false;
        bool visible = true;
    };
    HWND Create(const Args& args);

protected:
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    bool loweredBevel_ = false;
};

}  // namespace fw::ui
