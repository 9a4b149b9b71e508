// The standard progress bar (the common controls' msctls_progress32). The common controls are
// loaded when the first bar is made, not when the program starts: a window that never runs a
// benchmark never pays for them.
#pragma once

#include "ui/Control.h"

namespace fw::ui {

class ProgressBar : public Control {
public:
    // Hidden until shown; nullptr when the system has no progress bar to give.
    HWND Create(HWND parent, int id, const Placement& at);
    void Set(int total, int done);
};

}  // namespace fw::ui
