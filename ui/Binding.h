// Keeps the window's controls and the form's control state in step. A program change to the
// state (a setter of FormControls.h) is pushed into the control at once; a user change in a
// control is fed back through the state's User* setter. Only a user's change of renderer
// runs a handler (renderChange); the program's own selections raise no event.
//
// While HidePanel is shown, the controls it covers are also disabled, so that neither the
// keyboard nor a screen reader can reach what the mouse cannot. The progress of a benchmark is
// shown in its bar and line on that panel, and on the window's taskbar button.
#pragma once

#include <functional>

#include "app/Unit1.h"
#include "sys/TaskbarProgress.h"
#include "ui/FormHandlers.h"
#include "ui/MainControls.h"

namespace fw::ui {

class Binding {
public:
    // `moveFocus` is asked to put the keyboard focus on a control when covering or uncovering
    // takes it away from the one that had it.
    Binding(TForm1& form, MainControls& controls, const FormHandlers& handlers,
            std::function<void(HWND)> moveFocus);
    ~Binding();
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    // Pushes the whole state into the controls.
    void SyncAll();

private:
    void ConnectStateToControls();
    void ConnectControlsToState();
    void ConnectEvents();

    void SyncCheckList(const CheckListState& state, CheckList& list);
    void SyncEdit(const EditState& state, Edit& box, bool usable);
    void SyncDetailGroup();
    void SyncLabel4();
    void SyncCover();
    void SyncProgress();
    void SyncEnabled();

    TForm1& form_;
    MainControls& c_;
    FormHandlers handlers_;
    std::function<void(HWND)> moveFocus_;
    bool covered_ = false;
    sys::TaskbarProgress taskbar_;
    HWND focusBeforeCover_ = nullptr;
};

}  // namespace fw::ui
