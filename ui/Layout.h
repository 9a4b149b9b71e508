// Where every control of the main window sits: its name, parent, position and size within the
// parent's client area, and its fixed text. One row per control.
#pragma once

#include "ui/Control.h"
#include "ui/ControlIds.h"

namespace fw::ui {

inline constexpr int kClientWidth = 557;
inline constexpr int kClientHeight = 622;

struct LayoutRow {
    ControlId id;
    const char* name;
    int parent;  // a ControlId, or 0 for the window itself
    Placement at;  // a size of 0 x 0: the control sizes itself (labels, the banner)
    const char* text;
};

// The row of a control; every ControlId of a control has one.
const LayoutRow& Row(ControlId id);

// Radio items of detailgroup: the first at kDetailItemLeft, kDetailItemTop, one below the
// other with kDetailItemSpacing pixels between two items.
inline constexpr int kDetailItemLeft = 50;
inline constexpr int kDetailItemTop = 10;
inline constexpr int kDetailItemSpacing = 10;
inline constexpr int kRadioItemHeight = 17;
inline constexpr int kListItemHeight = 17;
inline constexpr int kDemolistHorizontalExtent = 146;

// Accessible name of the glyph-only button that resets the results folder.
inline constexpr const char* kRzToolButton2Name = "Default results path";

}  // namespace fw::ui
