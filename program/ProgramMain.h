// What the program does, whichever entry point the system called: the window program's or its
// console twin's.
#pragma once

namespace fw {

// With arguments, the command line (cli/) does the work and no window is shown; without,
// the main window runs until it is closed. Returns the exit code.
int ProgramMain();

}  // namespace fw
