// A radio group (detailgroup, RzRadioGroup1): a standard group box holding standard automatic
// radio buttons, one per item, so that a screen reader announces the group and BM_GETCHECK
// reads each item. Items can be enabled one by one. The group box is also the parent of any
// other control placed inside it (custedit).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/Control.h"

namespace fw::ui {

class RadioGroup : public Control {
public:
    struct Args {
        HWND parent = nullptr;
        int id = 0;
        int firstItemId = 0;  // item i gets firstItemId + i
        Placement at{};
        const char* caption = "";
        HFONT font = nullptr;
        int itemLeft = 0;  // where the first item starts, from the group's top left
        int itemTop = 0;
        int itemHeight = 17;
        int itemSpacing = 0;  // between two rows
        int itemWidth = 0;    // also the column width
        int columns = 1;      // items fill the rows left to right
    };
    // Null when the group or one of its items could not be made.
    HWND Create(const Args& args, const std::vector<std::string>& items);

    HWND Item(size_t i) const { return i < items_.size() ? items_[i] : nullptr; }
    size_t Count() const { return items_.size(); }
    int Selected() const;  // -1 for none
    // Program changes; they raise no notification.
    void Select(int index);
    void SetItemEnabled(size_t i, bool on);

    // Called with the item the user chose.
    std::function<void(int)> onUserSelect;

protected:
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    HBRUSH OnCtlColor(HDC dc) override;

private:
    void PlaceTabStop();

    std::vector<HWND> items_;
};

}  // namespace fw::ui
