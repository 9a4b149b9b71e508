// The platform services the form's handlers use, gathered so that tests can hand in doubles
// for what needs a person (dialogs, message box, shell) and shorten the fixed pauses.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sys/Clock.h"
#include "sys/Dialogs.h"
#include "sys/Drives.h"
#include "sys/FileSearch.h"
#include "sys/ProcessLauncher.h"
#include "sys/Registry.h"
#include "sys/Shell.h"

namespace fw {

// What the handlers need of the window itself.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual void* Handle() = 0;            // owner for dialogs and the shell; may be null
    virtual void Repaint() = 0;            // repaint the window at once
    virtual void ProcessMessages() = 0;    // handle the messages waiting for the window's thread
};

// The host of a form shown in no window: nothing to paint, but the thread's messages (the
// launcher's end events among them) are still handled.
class NoWindowHost : public WindowHost {
public:
    void* Handle() override { return nullptr; }
    void Repaint() override {}
    void ProcessMessages() override;
};

struct Services {
    sys::Shell* shell = nullptr;
    sys::MessageBoxService* messageBox = nullptr;
    sys::FilePicker* filePicker = nullptr;
    sys::FolderPicker* folderPicker = nullptr;
    sys::ProcessLauncher* launcher = nullptr;  // cp1
    sys::FileSearch* fileSearch = nullptr;     // FindFile3
    sys::Registry* registry = nullptr;
    sys::Drives* drives = nullptr;
    sys::Clock* clock = nullptr;
    WindowHost* host = nullptr;
    std::function<void(unsigned ms)> pause;  // the benchmark's fixed pauses
    std::string exeFolder;                   // where the settings file lives, ending in a backslash
};

// The real services of the running program, with no window as host until a window takes its
// place. The launcher delivers its events on the thread that starts the runs.
class PlatformServices {
public:
    PlatformServices();
    ~PlatformServices();
    Services& Get() { return services_; }

private:
    std::unique_ptr<sys::Shell> shell_;
    std::unique_ptr<sys::MessageBoxService> messageBox_;
    std::unique_ptr<sys::FilePicker> filePicker_;
    std::unique_ptr<sys::FolderPicker> folderPicker_;
    std::unique_ptr<sys::ProcessLauncher> launcher_;
    std::unique_ptr<sys::FileSearch> fileSearch_;
    std::unique_ptr<sys::Registry> registry_;
    std::unique_ptr<sys::Drives> drives_;
    std::unique_ptr<sys::Clock> clock_;
    NoWindowHost noWindow_;
    Services services_;
};

}  // namespace fw
