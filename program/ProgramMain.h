// What framewright.exe does, however it was started: from the shell, from a console, or by
// framewright.com for the console's command line.
#pragma once

namespace fw {

// With arguments, the command line (cli/) does the work and no window is shown; without,
// the main window runs until it is closed. Returns the exit code.
int ProgramMain();

}  // namespace fw
