// What another process was asked to run: its command line, read from its own memory.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace fw::sys {

// The command line of `process` (opened with PROCESS_QUERY_INFORMATION and PROCESS_VM_READ), in
// the system's 8-bit code page; none while it is not yet set up (a process just created) or
// once it has gone.
std::optional<std::string> CommandLineOf(HANDLE process);

}  // namespace fw::sys
