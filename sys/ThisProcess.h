// Who this process is, as another session is told of it: its program's file name, its process
// number and the machine's name.
#pragma once

#include <string>

namespace fw::sys {

std::string ProgramFileName();  // "framewright.com"; empty if unknown
unsigned long ProcessId();
std::string MachineName();      // the computer's NetBIOS name; empty if unknown

}  // namespace fw::sys
