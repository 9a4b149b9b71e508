/*
 * Joins each form state object to its window control in both directions. The constructor only
 * installs the callbacks, so SyncAll has to be called to bring the controls into line at the
 * start. After that a state change runs a lambda or Sync method that reads the state afresh and,
 * where the panel matters, combines its enabled flag with covered_. User changes travel back
 * through the User setters, and clicks go to the handlers. The destructor unhooks it all, because
 * the callbacks point into this object.
 */
#include "ui/Binding.h"

#include "ui/Layout.h"

namespace fw::ui {

// The form and the controls are held by reference and must outlive this object, since the
// destructor writes to both. The handlers are a copy.
Binding::Binding(TForm1& form, MainControls& controls, const FormHandlers& handlers,
                 std::function<void(HWND)> moveFocus)
    : form_(form), c_(controls), handlers_(handlers), moveFocus_(std::move(moveFocus)) {
    ConnectStateToControls();
    ConnectControlsToState();
    ConnectEvents();
}

Binding::~Binding() {
    // The form outlives the window: leave it no way back into controls that are gone.
    ControlState* states[] = {&form_.demolist,   &form_.custompipa, &form_.demoedit,   &form_.ut04demopath,
                              &form_.resultspathedit, &form_.render, &form_.res,      &form_.detailgroup,
                              &form_.custedit,   &form_.RzButton1,  &form_.RzButton2,  &form_.RzButton3,
                              &form_.Label4,     &form_.HidePanel,  &form_.ProgressBar1, &form_.ProgressLine1};
    // Each lambda captured this, so a state left connected would call into a destroyed object at
    // its next change. A state added to ConnectStateToControls must join the array above.
    for (ControlState* state : states) state->viewChanged = nullptr;
    // Nor the controls, which may still notify while their windows are destroyed.
    c_.demolist.onUserChange = nullptr;
    c_.res.onUserChange = nullptr;
    c_.custompipa.onUserChange = nullptr;
    for (Edit* box : {&c_.demoedit, &c_.ut04demopath, &c_.resultspathedit, &c_.custedit}) {
        box->onUserChange = nullptr;
        box->onButtonClick = nullptr;
    }
    c_.detailgroup.onUserSelect = nullptr;
    c_.render.onUserChange = nullptr;
    for (CommandButton* button : {&c_.RzButton1, &c_.RzButton2, &c_.RzButton3}) button->onClick = nullptr;
    c_.RzToolButton2.onClick = nullptr;
}

void Binding::ConnectStateToControls() {
    form_.demolist.viewChanged = [this] { SyncCheckList(form_.demolist, c_.demolist); };
    form_.res.viewChanged = [this] { SyncCheckList(form_.res, c_.res); };
    form_.custompipa.viewChanged = [this] {
        c_.custompipa.SetChecked(form_.custompipa.Checked());
        // The form's flag and the cover are separate reasons to be off: a box the form has
        // disabled stays off when the cover goes.
        c_.custompipa.SetEnabled(form_.custompipa.Enabled() && !covered_);
    };
    form_.demoedit.viewChanged = [this] { SyncEdit(form_.demoedit, c_.demoedit, true); };
    form_.ut04demopath.viewChanged = [this] { SyncEdit(form_.ut04demopath, c_.ut04demopath, true); };
    form_.resultspathedit.viewChanged = [this] { SyncEdit(form_.resultspathedit, c_.resultspathedit, true); };
    form_.custedit.viewChanged = [this] { SyncEdit(form_.custedit, c_.custedit, form_.detailgroup.Enabled()); };
    form_.render.viewChanged = [this] { c_.render.Select(form_.render.ItemIndex()); };
    form_.detailgroup.viewChanged = [this] { SyncDetailGroup(); };
    form_.RzButton1.viewChanged = [this] { c_.RzButton1.SetEnabled(form_.RzButton1.Enabled() && !covered_); };
    form_.RzButton2.viewChanged = [this] { c_.RzButton2.SetEnabled(form_.RzButton2.Enabled() && !covered_); };
    // Not tied to covered_, because this button must stay usable while the panel is up; SyncCover
    // hands it the focus.
    form_.RzButton3.viewChanged = [this] { c_.RzButton3.SetEnabled(form_.RzButton3.Enabled()); };
    form_.Label4.viewChanged = [this] { SyncLabel4(); };
    form_.HidePanel.viewChanged = [this] { SyncCover(); };
    form_.ProgressBar1.viewChanged = [this] { SyncProgress(); };
    form_.ProgressLine1.viewChanged = [this] {
        c_.ProgressLine1.SetCaption(form_.ProgressLine1.Caption());
        c_.ProgressLine1.SetVisible(!form_.ProgressLine1.Caption().empty());
    };
}

void Binding::ConnectControlsToState() {
    c_.demolist.onUserChange = [this] {
        for (size_t i = 0; i < form_.demolist.Count(); ++i) form_.demolist.UserSetChecked(i, c_.demolist.Checked(i));
    };
    c_.res.onUserChange = [this] {
        for (size_t i = 0; i < form_.res.Count(); ++i) form_.res.UserSetChecked(i, c_.res.Checked(i));
    };
    c_.custompipa.onUserChange = [this] { form_.custompipa.UserSetChecked(c_.custompipa.Checked()); };
    c_.demoedit.onUserChange = [this] { form_.demoedit.UserSetText(c_.demoedit.Text()); };
    c_.ut04demopath.onUserChange = [this] { form_.ut04demopath.UserSetText(c_.ut04demopath.Text()); };
    c_.resultspathedit.onUserChange = [this] { form_.resultspathedit.UserSetText(c_.resultspathedit.Text()); };
    c_.custedit.onUserChange = [this] { form_.custedit.UserSetText(c_.custedit.Text()); };
    c_.detailgroup.onUserSelect = [this](int item) { form_.detailgroup.UserSetItemIndex(item); };
    c_.render.onUserChange = [this] {
        // The state takes the new index first, so that a handler reading it sees the user's
        // choice.
        form_.render.UserSetItemIndex(c_.render.Selected());
        if (handlers_.renderChange) handlers_.renderChange();
    };
}

void Binding::ConnectEvents() {
    // The closure keeps a reference to the handler, not a copy, so run must be given members of
    // handlers_; a temporary would dangle. An empty handler makes the click do nothing.
    auto run = [](const std::function<void()>& handler) {
        return [&handler] {
            if (handler) handler();
        };
    };
    c_.RzButton1.onClick = run(handlers_.Button1Click);
    c_.RzButton2.onClick = run(handlers_.Button2Click);
    c_.RzButton3.onClick = run(handlers_.RzButton3Click);
    c_.RzToolButton2.onClick = run(handlers_.RzToolButton2Click);
    c_.ut04demopath.onButtonClick = run(handlers_.ut04demopathButtonClick);
    c_.custedit.onButtonClick = run(handlers_.custeditButtonClick);
    c_.demoedit.onButtonClick = run(handlers_.demoeditButtonClick);
    c_.resultspathedit.onButtonClick = run(handlers_.resultspatheditButtonClick);
}

void Binding::SyncAll() {
    SyncCheckList(form_.demolist, c_.demolist);
    SyncCheckList(form_.res, c_.res);
    c_.custompipa.SetChecked(form_.custompipa.Checked());
    SyncEdit(form_.demoedit, c_.demoedit, true);
    SyncEdit(form_.ut04demopath, c_.ut04demopath, true);
    SyncEdit(form_.resultspathedit, c_.resultspathedit, true);
    c_.render.Select(form_.render.ItemIndex());
    SyncDetailGroup();
    SyncLabel4();
    SyncCover();
    // SyncCover returns early when the panel's visibility already matches covered_, so the enabled
    // flags are set here for that case too.
    SyncEnabled();
}

void Binding::SyncCheckList(const CheckListState& state, CheckList& list) {
    for (size_t i = 0; i < state.Count(); ++i) list.SetChecked(i, state.Checked(i));
}

// Three things must hold for the box to be usable. With its own state enabled, no cover, but
// usable false because its group is disabled, custedit is off.
void Binding::SyncEdit(const EditState& state, Edit& box, bool usable) {
    box.SetProgramText(state.Text());
    box.SetUsable(state.Enabled() && usable && !covered_);
}

// The item flags in the state are left alone, so the pattern survives a cover: flags on, off, on
// give off, off, off while covered and on, off, on again afterwards.
void Binding::SyncDetailGroup() {
    const RadioGroupState& state = form_.detailgroup;
    const bool groupUsable = state.Enabled() && !covered_;
    c_.detailgroup.SetEnabled(groupUsable);
    for (size_t i = 0; i < c_.detailgroup.Count(); ++i) {
        c_.detailgroup.SetItemEnabled(i, groupUsable && state.ItemEnabled(i));
    }
    c_.detailgroup.Select(state.ItemIndex());
    // The box inside the group goes with the group.
    SyncEdit(form_.custedit, c_.custedit, state.Enabled());
}

void Binding::SyncLabel4() {
    c_.Label4.SetCaption(form_.Label4.Caption());
    c_.Label4.SetLeft(form_.Label4.Left());
}

// Works the flags out anew instead of saving and restoring them, so a state changed while covered
// comes out right. covered_ must have its new value before the call.
void Binding::SyncEnabled() {
    const bool open = !covered_;
    c_.demolist.SetEnabled(open);
    c_.res.SetEnabled(open);
    c_.render.SetEnabled(open);
    c_.RzToolButton2.SetEnabled(open);
    c_.custompipa.SetEnabled(form_.custompipa.Enabled() && open);
    SyncEdit(form_.demoedit, c_.demoedit, true);
    SyncEdit(form_.ut04demopath, c_.ut04demopath, true);
    SyncEdit(form_.resultspathedit, c_.resultspathedit, true);
    SyncDetailGroup();
    c_.RzButton1.SetEnabled(form_.RzButton1.Enabled() && open);
    c_.RzButton2.SetEnabled(form_.RzButton2.Enabled() && open);
    c_.RzButton3.SetEnabled(form_.RzButton3.Enabled());
}

void Binding::SyncProgress() {
    const ProgressBarState& p = form_.ProgressBar1;
    // The bar's window is made when it is first to be shown, as a child of the panel, which must
    // exist by then.
    if (p.Visible() && c_.ProgressBar1.Hwnd() == nullptr) {
        c_.ProgressBar1.Create(c_.HidePanel.Hwnd(), kIdProgressBar1, Row(kIdProgressBar1).at);
    }
    c_.ProgressBar1.Set(p.Total(), p.Done());
    if (c_.ProgressBar1.Hwnd() != nullptr) c_.ProgressBar1.SetVisible(p.Visible());
    // GA_ROOT gives the top-level window, the one with the taskbar button. Hiding the bar sends a
    // total of 0: 3 of 10 goes out as 3 and 10 while visible, as 3 and 0 once hidden.
    taskbar_.Show(GetAncestor(c_.HidePanel.Hwnd(), GA_ROOT), static_cast<unsigned long long>(p.Done()),
                  p.Visible() ? static_cast<unsigned long long>(p.Total()) : 0);
}

void Binding::SyncCover() {
    const bool show = form_.HidePanel.Visible();
    // Without this test a repeated notice would overwrite focusBeforeCover_ with the control
    // focused under the cover.
    if (show == covered_) return;
    HWND focus = GetFocus();
    if (show) {
        // Cover first, then disable, so nothing greyed is ever seen.
        focusBeforeCover_ = focus;
        c_.HidePanel.SetVisible(true);
        covered_ = true;
        SyncEnabled();
        if (moveFocus_) moveFocus_(c_.RzButton3.Hwnd());
    } else {
        // The reverse order: controls are enabled while the panel still hides them, and before the
        // focus returns, because a disabled window cannot take it.
        covered_ = false;
        SyncEnabled();
        c_.HidePanel.SetVisible(false);
        if (moveFocus_) moveFocus_(focusBeforeCover_);
        focusBeforeCover_ = nullptr;
    }
}

}  // namespace fw::ui
