/*
 * Creates one real implementation of each platform service and lends them out through a single
 * table of raw pointers. Until a window takes over as host, NoWindowHost keeps the thread's
 * messages moving.
 */
#include "app/Services.h"
#include "sys/Files.h"
#include "sys/MessageLoop.h"

namespace fw {

void NoWindowHost::ProcessMessages() { sys::ProcessPendingMessages(); }

PlatformServices::PlatformServices()
    : shell_(sys::CreateShell()),
      messageBox_(sys::CreateMessageBoxService()),
      filePicker_(sys::CreateFilePicker()),
      folderPicker_(sys::CreateFolderPicker()),
      launcher_(sys::CreateProcessLauncher()),
      fileSearch_(sys::CreateFileSearch()),
      registry_(sys::CreateRegistry()),
      drives_(sys::CreateDrives()),
      clock_(sys::CreateClock()) {
    // These pointers are borrowed from the unique_ptr members, so a copy of the table, such as the
    // one TForm1 keeps, must not outlive this object.
    services_.shell = shell_.get();
    services_.messageBox = messageBox_.get();
    services_.filePicker = filePicker_.get();
    services_.folderPicker = folderPicker_.get();
    services_.launcher = launcher_.get();
    services_.fileSearch = fileSearch_.get();
    services_.registry = registry_.get();
    services_.drives = drives_.get();
    services_.clock = clock_.get();
    services_.host = &noWindow_;
    services_.pause = [](unsigned ms) { sys::PauseHandlingMessages(ms); };
    services_.exeFolder = sys::ExecutableFolder();
}

PlatformServices::~PlatformServices() = default;

}  // namespace fw
