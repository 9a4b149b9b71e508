// Entry point: with arguments, the command line (cli/) does the work and no window is shown;
// without, initialise the application, create the main form, run the message loop.
#include <windows.h>

#include "app/Services.h"
#include "app/Unit1.h"
#include "cli/CommandLine.h"
#include "sys/CommandLine.h"
#include "ui/MainWindow.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    if (const auto arguments = fw::sys::CommandLineArguments(); !arguments.empty()) {
        return fw::cli::Run(arguments, *fw::cli::CreatePlatformEnvironment());
    }
    fw::ui::InitializeApplication();
    fw::PlatformServices platform;
    fw::TForm1 Form1(platform.Get());
    fw::ui::MainWindow window(Form1);
    return window.Run();
}
