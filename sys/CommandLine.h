// The program's command-line arguments as the rest of the program takes texts: 8-bit, in the
// system's ANSI code page.
#pragma once

#include <string>
#include <vector>

namespace fw::sys {

// The arguments after the program's name, split as the C runtime splits them; none when the
// command line holds only the name (then the shell is not loaded at all).
std::vector<std::string> CommandLineArguments();

}  // namespace fw::sys
