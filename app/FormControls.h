// The state the window's controls hold, apart from any window: the ticks, selections, texts
// and enabled flags that the handlers read and set. The controls are the only record of the
// user's choices; ui/ shows this state in real Win32 controls and feeds the user's changes
// back through the User* setters.
//
// A setter called by the program notifies the view (viewChanged) but never raises an event
// handler: only the user's own change does that, through ui/.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace fw {

class ControlState {
public:
    // Set by ui/ to push a program change into the real control.
    std::function<void()> viewChanged;

protected:
    void Changed() {
        if (viewChanged) viewChanged();
    }
};

// A list whose items carry check boxes (the demo and resolution lists).
class CheckListState : public ControlState {
public:
    explicit CheckListState(std::vector<std::string> items)
        : items_(std::move(items)), checked_(items_.size(), false) {}

    size_t Count() const { return items_.size(); }
    const std::string& Item(size_t i) const { return items_[i]; }
    const std::vector<std::string>& Items() const { return items_; }
    bool Checked(size_t i) const { return i < checked_.size() && checked_[i]; }
    void SetChecked(size_t i, bool on) {
        if (i < checked_.size() && checked_[i] != on) {
            checked_[i] = on;
            Changed();
        }
    }
    void UserSetChecked(size_t i, bool on) {
        if (i < checked_.size()) checked_[i] = on;
    }

private:
    std::vector<std::string> items_;
    std::vector<bool> checked_;
};

// A drop-down list without free text: a selected item index (-1 for none) and its text.
class ComboState : public ControlState {
public:
    explicit ComboState(std::vector<std::string> items) : items_(std::move(items)) {}

    const std::vector<std::string>& Items() const { return items_; }
    int ItemIndex() const { return index_; }
    std::string Text() const { return index_ >= 0 ? items_[static_cast<size_t>(index_)] : std::string(); }
    void SetItemIndex(int i) {
        if (i < -1 || i >= static_cast<int>(items_.size())) i = -1;
        if (index_ != i) {
            index_ = i;
            Changed();
        }
    }
    void UserSetItemIndex(int i) { index_ = (i < -1 || i >= static_cast<int>(items_.size())) ? -1 : i; }

private:
    std::vector<std::string> items_;
    int index_ = -1;
};

// A group of radio items with a selected index (-1 for none) and per-item enabling. A disabled
// item can still be selected by the program.
class RadioGroupState : public ControlState {
public:
    explicit RadioGroupState(std::vector<std::string> items)
        : items_(std::move(items)), enabled_(items_.size(), true) {}

    const std::vector<std::string>& Items() const { return items_; }
    int ItemIndex() const { return index_; }
    void SetItemIndex(int i) {
        if (i < -1 || i >= static_cast<int>(items_.size())) i = -1;
        if (index_ != i) {
            index_ = i;
            Changed();
        }
    }
    void UserSetItemIndex(int i) { index_ = (i < -1 || i >= static_cast<int>(items_.size())) ? -1 : i; }
    bool ItemEnabled(size_t i) const { return i < enabled_.size() && enabled_[i]; }
    void SetItemEnabled(size_t i, bool on) {
        if (i < enabled_.size() && enabled_[i] != on) {
            enabled_[i] = on;
            Changed();
        }
    }
    bool Enabled() const { return groupEnabled_; }
    void SetEnabled(bool on) {
        if (groupEnabled_ != on) {
            groupEnabled_ = on;
            Changed();
        }
    }

private:
    std::vector<std::string> items_;
    std::vector<bool> enabled_;
    int index_ = -1;
    bool groupEnabled_ = true;
};

// A text box (plain or with a picker button).
class EditState : public ControlState {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string t) {
        if (text_ != t) {
            text_ = std::move(t);
            Changed();
        }
    }
    void UserSetText(std::string t) { text_ = std::move(t); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on) {
        if (enabled_ != on) {
            enabled_ = on;
            Changed();
        }
    }

private:
    std::string text_;
    bool enabled_ = true;
};

class CheckBoxState : public ControlState {
public:
    bool Checked() const { return checked_; }
    void SetChecked(bool on) {
        if (checked_ != on) {
            checked_ = on;
            Changed();
        }
    }
    void UserSetChecked(bool on) { checked_ = on; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on) {
        if (enabled_ != on) {
            enabled_ = on;
            Changed();
        }
    }

private:
    bool checked_ = false;
    bool enabled_ = true;
};

// A label: its caption and its left edge within its parent.
class LabelState : public ControlState {
public:
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string t) {
        if (caption_ != t) {
            caption_ = std::move(t);
            Changed();
        }
    }
    int Left() const { return left_; }
    void SetLeft(int left) {
        if (left_ != left) {
            left_ = left;
            Changed();
        }
    }

    explicit LabelState(int left = 0) : left_(left) {}

private:
    std::string caption_;
    int left_;
};

class ButtonState : public ControlState {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on) {
        if (enabled_ != on) {
            enabled_ = on;
            Changed();
        }
    }

private:
    bool enabled_ = true;
};

class PanelState : public ControlState {
public:
    explicit PanelState(bool visible = true) : visible_(visible) {}
    bool Visible() const { return visible_; }
    void SetVisible(bool on) {
        if (visible_ != on) {
            visible_ = on;
            Changed();
        }
    }

private:
    bool visible_;
};

// A progress bar: how many of how many, and whether it is shown.
class ProgressBarState : public ControlState {
public:
    int Total() const { return total_; }
    int Done() const { return done_; }
    bool Visible() const { return visible_; }
    void Set(int total, int done, bool visible) {
        if (total_ != total || done_ != done || visible_ != visible) {
            total_ = total;
            done_ = done;
            visible_ = visible;
            Changed();
        }
    }

private:
    int total_ = 0;
    int done_ = 0;
    bool visible_ = false;
};

}  // namespace fw
