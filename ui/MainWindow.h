// The Win32 view of TForm1: creates the window and its controls, keeps them in step with the
// form's control state, and forwards the user's events to the form's handlers.
#pragma once

#include <memory>
#include <string>

#include "app/Unit1.h"
#include "sys/Status.h"
#include "ui/FormHandlers.h"

namespace fw::ui {

// Once per process, before any window is made.
void InitializeApplication();

class MainWindow : public sys::WindowHost {
public:
    // Creates the window (not shown yet) and its controls for `form`, makes itself the form's
    // window host, and runs the form's FormCreate. The form must outlive the window.
    explicit MainWindow(TForm1& form);
    // The same, with the handlers the window's events run given explicitly.
    MainWindow(TForm1& form, FormHandlers handlers);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Shows the window, centred on the desktop where it was made, with the focus on the first
    // control of the keyboard order.
    void Show();
    // Shows the window and runs the message loop until it is closed; the exit code. When the
    // window could not be made, says why in a message box and returns 1.
    int Run();

    // Why there is no window (what Run shows), e.g. "The window's controls could not be
    // created: res: <the system's reason>"; ok when there is one.
    const sys::Status& Failure() const;

    void* Handle() override;
    void Repaint() override;
    void ProcessMessages() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace fw::ui
