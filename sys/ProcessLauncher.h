// Starts a program hidden in a working folder and reports its end, with the exit code, on the
// thread that started it (through that thread's message loop). Every run is started from one
// thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sys/Status.h"

namespace fw::sys {

class ProcessLauncher {
public:
    using TerminateHandler = std::function<void(unsigned long exitCode)>;
    struct Child;
    using ChildEndedHandler = std::function<void(std::size_t index, const Child& child)>;

    virtual ~ProcessLauncher() = default;

    // Starts `program` (a full path, run with no arguments; quoted so that blanks in it cannot
    // name another program) with `workingFolder` as its current folder and its window hidden.
    // Returns at once. Fails with the system's text when the process cannot be created, and
    // refuses while a process it started is still running or its end not yet delivered.
    //
    // The process and everything it starts belong to the run: when the process ends, whatever
    // it left running is ended too. Each program the process starts directly (one line of a
    // batch file) is one child; a child still running after the time limit is ended with all
    // it started, and the process goes on with its next line. Where the system cannot give the
    // run a process tree of its own (an older Windows that started the tool in such a tree
    // itself), the run has no time limit and leaves behind what it started.
    //
    // A child that crashes ends at once: the system shows no error box for it, and where a crash
    // handler (the system's debugger) is started for it all the same, the handler's box is
    // answered and, when that does not end the child within seconds, the child is ended with
    // all it started. The batch goes on with its next line.
    virtual Status Run(const std::string& program, const std::string& workingFolder) = 0;
    virtual bool Running() const = 0;

    // The time limit of each child of later runs, in milliseconds; 0: none.
    virtual void SetChildTimeLimit(unsigned long long ms) { (void)ms; }
    // A file the children of later runs add to (a log): its size is noted when each child starts
    // and when it ends, so that what each child added can be told apart. Empty: none.
    virtual void SetWatchedFile(const std::string& path) { (void)path; }

    struct Child {
        bool endedAtLimit = false;
        bool crashed = false;                   // by an exception it did not handle
        bool endedEarly = false;                // still running when EndRun ended the run
        std::optional<std::uint32_t> exitCode;  // none when it was ended before it gave one
        std::uint64_t fileSizeAtStart = 0;  // of the watched file (0 while it is missing)
        std::uint64_t fileSizeAtEnd = 0;
        // Its part of the watched file and a neighbour's could not be told apart: its end was
        // noted only after the next child had started (or before it, the previous one's), so
        // the bytes between may be either's.
        bool partUncertain = false;
        // The next child had begun to write when this one's end was noted, and no child after it:
        // its part ends with the start of the next one's, which a reader tells by the next one's
        // first line.
        bool nextBeganInPart = false;
        // What it was asked to run, as the process itself holds it; empty where it could not be
        // read (a process gone before it was set up).
        std::string commandLine;
    };
    // The children of the last ended run, in the order the process started them; empty when
    // the run had no tree of its own. Read it in the terminate handler. Each child is known by
    // the process that ran (its start is seen in the system's messages, or found among the
    // batch's processes where a message was lost) and its end by its own handle.
    virtual std::vector<Child> Children() const { return {}; }
    // Whether the last ended run had a tree of its own, so that Children() is all it ran.
    virtual bool ChildrenKnown() const { return false; }
    // The places (counted from 0) of the last run's children that were ended at the limit.
    std::vector<std::size_t> EndedChildren() const;
    // Why the last run was ended before its batch finished, when the launcher could no longer
    // watch it (a system call failed); empty when it ran its course.
    virtual std::string RunFailure() const { return {}; }
    // Ends the running process and everything it started; its end is delivered as usual, the
    // child that was running then marked as ended early.
    virtual void EndRun() {}

    // Called once per ended process, on the thread that runs them; by then Run may be called again.
    void SetOnTerminate(TerminateHandler handler) { onTerminate_ = std::move(handler); }
    // Called on the same thread as each child of a run ends, with its place (counted from 0)
    // and its settled facts, as Children() will hold them; every child's call comes before the
    // run's terminate handler. A launcher without a tree of its own makes no calls.
    void SetOnChildEnded(ChildEndedHandler handler) { onChildEnded_ = std::move(handler); }

protected:
    TerminateHandler onTerminate_;
    ChildEndedHandler onChildEnded_;
};

// The real launcher. Destroying it stops waiting for a running process without ending it or
// what it started; no termination is delivered after that.
std::unique_ptr<ProcessLauncher> CreateProcessLauncher();
// The same on other system calls: a test's table in which some calls fail.
struct LauncherCalls;
std::unique_ptr<ProcessLauncher> CreateProcessLauncher(const LauncherCalls& calls);

}  // namespace fw::sys
