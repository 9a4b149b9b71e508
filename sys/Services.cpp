#include "sys/Services.h"
#include "sys/Files.h"
#include "sys/MessageLoop.h"

namespace fw::sys {

void NoWindowHost::ProcessMessages() { ProcessPendingMessages(); }

PlatformServices::PlatformServices()
    : shell_(CreateShell()),
      messageBox_(CreateMessageBoxService()),
      filePicker_(CreateFilePicker()),
      folderPicker_(CreateFolderPicker()),
      launcher_(CreateProcessLauncher()),
      fileSearch_(CreateFileSearch()),
      registry_(CreateRegistry()),
      drives_(CreateDrives()),
      clock_(CreateClock()) {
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
    services_.pause = [](unsigned ms) { PauseHandlingMessages(ms); };
    services_.exeFolder = ExecutableFolder();
}

PlatformServices::~PlatformServices() = default;

}  // namespace fw::sys
