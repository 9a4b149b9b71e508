// Starts the real program (or cmd.exe) as a user or a script starts it, its output and errors
// into files, and waits for its end.
#pragma once

#include <string>

#include "support/TestSupport.h"

namespace fw::test {

struct Finished {
    unsigned long exitCode = 0xFFFFFFFF;
    std::string out;  // with CR LF read as LF, as most tests want the lines
    std::string err;
    std::string rawOut;  // the bytes as written
    std::string rawErr;
};

struct ProgramStart {
    std::string commandLine;     // the whole line, program first
    std::string workingFolder;   // empty: a fresh one
    unsigned timeoutMs = 60000;  // then it is killed, and the test fails
    unsigned long creationFlags = 0;  // CreateProcess's, e.g. CREATE_NEW_CONSOLE
};

Finished RunProgram(const ProgramStart& start);

// The same, started and left running until Wait (or Kill) is called; the destructor kills it if
// neither was.
class StartedProgram {
public:
    explicit StartedProgram(const ProgramStart& start);
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool Started() const { return process_ != nullptr; }
    bool Ended() const;
    Finished Wait();
    // Ends it at once, as Task Manager would, without its own clean-up; with it the programs it
    // started itself (framewright.com's framewright.exe).
    void Kill();

private:
    ProgramStart start_;
    TempDir streams_;
    void* process_ = nullptr;
};

// The two programs copied to a folder of their own on a drive (the build's folder may lie outside
// every drive letter, where cmd.exe cannot work), as a user unpacks them.
class InstalledPrograms {
public:
    InstalledPrograms();
    // "framewright ..." typed at cmd.exe's prompt in that folder.
    Finished TypedAtCmd(const std::string& arguments, unsigned timeoutMs = 60000) const;
    TempDir folder;
};

// "framewright.exe" or "framewright.com" beside the test programs, quoted.
std::string ProgramPath(const char* name);

// A folder as one argument, quoted, without its last backslash: the C runtime reads \" as a
// quote inside the argument.
std::string QuotedFolder(std::string folder);

}  // namespace fw::test
