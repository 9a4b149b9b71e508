// The program's command line: the verbs it takes, what files dropped on its icon mean, and
// where it tells what happened. No arguments at all means the window, which is not started here.
//
//   framewright run [--demos LIST] [--resolutions LIST] ... [--repeat N]   (see RunOptions.h, RunCommand.h)
//   framewright compare A.json B.json FOLDER ... [--label FILE=TEXT]... [--view ranking|grouped]
//                       [--output PAGE.htm] [--csv TABLE.csv] [--open]
//   framewright A.json B.json FOLDER ...  (files and folders dropped on the icon: compare, then open)
//
// framewright.exe is a window program: cmd.exe does not wait for it. framewright.com, which
// cmd.exe finds first for "framewright" and waits for, starts framewright.exe with the same
// arguments on its own console and streams, and ends with its exit code.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sys/Services.h"
#include "sys/Status.h"

namespace fw::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitNotWritten = 1;      // compare: the page could not be written
inline constexpr int kExitSomeNoFigure = 1;    // run: some ticked demo has no figure
inline constexpr int kExitBadInput = 2;        // bad usage, or a record that cannot be used
inline constexpr int kExitNotStarted = 3;      // run: the game, a folder or a first file was missing
inline constexpr int kExitStopped = 4;         // run: a benchmark stopped before its last pass
inline constexpr int kExitInterrupted = 130;   // run: Ctrl+C or Ctrl+Break

// What the verbs need of the outside world.
class Environment {
public:
    virtual ~Environment() = default;
    // A console (or a redirection) to print on; without one, what must be told is shown in a
    // message box and what is merely printed is dropped.
    virtual bool HasConsole() = 0;
    // The output is a console window (not a file or a pipe): a status line may be rewritten there.
    virtual bool OutIsConsole() { return false; }
    virtual void Out(const std::string& text) = 0;
    virtual void Err(const std::string& text) = 0;
    virtual void ShowMessage(const std::string& text) = 0;
    virtual sys::Status Open(const std::string& path) = 0;  // the shell's "open"
    virtual std::string TimeText() = 0;              // now, as a report's file name holds it

    // What a benchmark needs of the platform, made on first use: the launcher, registry,
    // drives, file search, clock, and the fixed pauses, which end early once the user
    // interrupts. The run verb tells on the console what the window shows in message boxes.
    virtual sys::Services& BenchmarkServices() = 0;
    // Signalled once the user interrupts (Ctrl+C, Ctrl+Break, the console closing).
    virtual void* InterruptEvent() = 0;
    // Said when the program has cleaned up after an interrupt and may be ended.
    virtual void InterruptHandled() {}
};

// The real console (the parent's, attached when needed), message box, shell and clock.
std::unique_ptr<Environment> CreatePlatformEnvironment();

// True when every argument names a .json file or an existing folder and none is an option or a
// verb: what the shell passes for files and folders dropped on the program.
bool AreDroppedRecords(const std::vector<std::string>& arguments);

// A value an option does not take, in words: `--view takes ranking or grouped, not "pie"`.
std::string NotTakenText(const std::string& option, const std::string& allowed, const std::string& value);

// What went wrong: on the console when there is one, else in a message box.
void Tell(Environment& environment, const std::string& text);

// Runs the command the arguments (without the program's name) ask for; returns the exit code.
int Run(const std::vector<std::string>& arguments, Environment& environment);

}  // namespace fw::cli
