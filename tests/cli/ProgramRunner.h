// Starts the real program (or cmd.exe) as a user or a script starts it, its output and errors
// into files, and waits for its end.
#pragma once

#include <string>

namespace fw::test {

struct Finished {
    unsigned long exitCode = 0xFFFFFFFF;
    std::string out;
    std::string err;
};

struct ProgramStart {
    std::string commandLine;     // the whole line, program first
    std::string workingFolder;   // empty: a fresh one
    unsigned timeoutMs = 60000;  // then it is killed, and the test fails

};

Finished RunProgram(const ProgramStart& start);

// "framewright.exe" or "framewright.com" beside the test programs, quoted.
std::string ProgramPath(const char* name);

}  // namespace fw::test
