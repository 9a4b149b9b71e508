/*
 * Runs either the command line or the main window, depending on whether any arguments came, and
 * returns that one's exit code.
 */
#include "program/ProgramMain.h"

#include "app/Unit1.h"
#include "cli/CommandLine.h"
#include "sys/CommandLine.h"
#include "sys/ConsoleParent.h"
#include "sys/Services.h"
#include "ui/MainWindow.h"

namespace fw {

int ProgramMain() {
    sys::TakeConsoleParentMark();  // read before anything is started, window or command line
    if (const auto arguments = sys::CommandLineArguments(); !arguments.empty()) {
        return cli::Run(arguments, *cli::CreatePlatformEnvironment());
    }
    ui::InitializeApplication();
    sys::PlatformServices platform;
    // Locals are destroyed in reverse order: window, form, then platform.
    TForm1 Form1(platform.Get());
    ui::MainWindow window(Form1);
    return window.Run();
}

}  // namespace fw
