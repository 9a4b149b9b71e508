// The Win32 view of TForm1: creates the window and its controls, keeps them in step with the
// form's control state, and forwards the user's events to the form's handlers.
#pragma once

#include "app/Unit1.h"

namespace fw::ui {

// Initialises the common controls; once per process, before any window is made.
void InitializeApplication();

class MainWindow : public WindowHost {
public:
    // Creates the window and its controls for `form` and runs form.FormCreate() before the
    // window is first shown. The form must outlive the window.
    explicit MainWindow(TForm1& form);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Shows the window centred and runs the message loop until it is closed; the exit code.
    int Run();

    void* Handle() override;
    void Repaint() override;
    void ProcessMessages() override;

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace fw::ui
