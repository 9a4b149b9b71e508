// Entry point of framewright.exe, the window program.
#include <windows.h>

#include "program/ProgramMain.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return fw::ProgramMain(); }
