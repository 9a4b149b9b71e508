// Starts a program hidden in a working folder and reports its end, with the exit code, on the
// thread that created the launcher (through that thread's message loop).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sys/Status.h"

namespace fw::sys {

class ProcessLauncher {
public:
    using TerminateHandler = std::function<void(unsigned long exitCode)>;

    virtual ~ProcessLauncher() = default;

    // Starts `program` (a full path, run with no arguments; quoted so that blanks in it cannot
    // name another program) with `workingFolder` as its current folder and its window hidden.
    // Returns at once. Fails with the system's text when the process cannot be created, and
    // refuses while a process it started is still running or its end not yet delivered.
    virtual Status Run(const std::string& program, const std::string& workingFolder) = 0;
    virtual bool Running() const = 0;

    // Called once per ended process, on the creating thread; by then Run may be called again.
    void SetOnTerminate(TerminateHandler handler) { onTerminate_ = std::move(handler); }

protected:
    TerminateHandler onTerminate_;
};

// The real launcher. Destroying it stops waiting for a running process without ending it; no
// termination is delivered after that.
std::unique_ptr<ProcessLauncher> CreateProcessLauncher();

}  // namespace fw::sys
