// The platform services in one bundle, which the form (app/) and the command line (cli/) both
// take and the engine's services are made from (engine/EngineServices.h); PlatformServices makes
// the real ones, once. Tests hand in doubles for what needs a person (dialogs, message box,
// shell) and shorten the fixed pauses.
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

namespace fw::sys {

// What the form's handlers and the engine need of the window itself.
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
    Shell* shell = nullptr;
    MessageBoxService* messageBox = nullptr;
    FilePicker* filePicker = nullptr;
    FolderPicker* folderPicker = nullptr;
    ProcessLauncher* launcher = nullptr;  // cp1
    FileSearch* fileSearch = nullptr;     // FindFile3
    Registry* registry = nullptr;
    Drives* drives = nullptr;
    Clock* clock = nullptr;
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
    std::unique_ptr<Shell> shell_;
    std::unique_ptr<MessageBoxService> messageBox_;
    std::unique_ptr<FilePicker> filePicker_;
    std::unique_ptr<FolderPicker> folderPicker_;
    std::unique_ptr<ProcessLauncher> launcher_;
    std::unique_ptr<FileSearch> fileSearch_;
    std::unique_ptr<Registry> registry_;
    std::unique_ptr<Drives> drives_;
    std::unique_ptr<Clock> clock_;
    NoWindowHost noWindow_;
    Services services_;
};

}  // namespace fw::sys
