// Which game run of a pass ran which line of its launch script: told by what each run was asked
// to run (its command line, as the launcher read it from the process), so that a run the
// launcher never saw, or a line whose game never started, moves no figure to another demo.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "sys/ProcessLauncher.h"
#include "sys/TextLines.h"

namespace fw {

// For each line of `script` (in order), the place among `runs` of the run that ran it; none for
// a line no run was seen for. A run whose command line could not be read takes the next line
// after the one before it; a run whose command line names no line of the script (not a game
// run) takes none.
std::vector<std::optional<std::size_t>> RunOfEachLine(const std::vector<sys::ProcessLauncher::Child>& runs,
                                                      const sys::TextLines& script);

// The line of `script` that `run` ran, by its command line; none when that could not be read or
// names no line.
std::optional<std::size_t> LineOfRun(const sys::ProcessLauncher::Child& run, const sys::TextLines& script);

// The run's program was created but never ran: the system could not load it (a DLL or an entry
// point missing, a broken image), and ended it with the code that says so.
bool NeverRan(const sys::ProcessLauncher::Child& run);

}  // namespace fw
