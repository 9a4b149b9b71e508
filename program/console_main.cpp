// Entry point of framewright.com, the same program for the console: cmd.exe waits for its end,
// and its output goes where the console's does.
#include "program/ProgramMain.h"

int main() { return fw::ProgramMain(); }
