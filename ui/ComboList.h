// A drop-down list without free text (render): a standard CBS_DROPDOWNLIST combo box.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/Control.h"

namespace fw::ui {

class ComboList : public Control {
public:
    struct Args {
        HWND parent = nullptr;
        int id = 0;
        Placement at{};  // height: the closed box
        HFONT font = nullptr;
        bool handCursor = false;
    };
    HWND Create(const Args& args, const std::vector<std::string>& items);

    int Selected() const;  // -1 for none
    // A program choice; it raises no change notification.
    void Select(int index);

    // Called after the user chose an item.
    std::function<void()> onUserChange;

protected:
    void OnCommand(int code) override;
};

}  // namespace fw::ui
