// Entry point: initialise the application, create the main form, run the message loop.
#include <windows.h>

#include "app/Services.h"
#include "app/Unit1.h"
#include "ui/MainWindow.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    fw::ui::InitializeApplication();
    fw::PlatformServices platform;
    fw::TForm1 Form1(platform.Get());
    fw::ui::MainWindow window(Form1);
    return window.Run();
}
