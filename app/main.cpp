// Entry point of framewright.exe, the window program.
#include <windows.h>

#include "app/ProgramMain.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return fw::ProgramMain(); }
