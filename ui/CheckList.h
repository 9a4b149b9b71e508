// A list whose items carry check boxes (demolist, res). It is a standard multiple-selection
// list box drawn by us: an item's selection IS its tick. So the ticks read with the standard
// LB_GETSEL / LB_GETSELITEMS messages, a click or the space bar toggles a tick as in any
// multiple-selection list, and a screen reader announces ticked items as selected.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/Control.h"

namespace fw::ui {

class CheckList : public Control {
public:
    struct Args {
        HWND parent = nullptr;
        int id = 0;
        Placement at{};
        HFONT font = nullptr;
        int itemHeight = 17;
        int columns = 1;         // more than one: items fill the columns top to bottom
        bool frame = true;
        int horizontalExtent = 0;  // 0: no horizontal scrolling
    };
    HWND Create(const Args& args, const std::vector<std::string>& items);

    size_t Count() const;
    bool Checked(size_t i) const;
    // Program changes; they raise no notification.
    void SetChecked(size_t i, bool on);

    // Called after the user toggled a tick.
    std::function<void()> onUserChange;

protected:
    void OnCommand(int code) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
    HBRUSH OnCtlColor(HDC dc) override;
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    HFONT font_ = nullptr;
};

}  // namespace fw::ui
