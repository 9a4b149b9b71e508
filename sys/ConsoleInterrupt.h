// Ctrl+C, Ctrl+Break and the closing of the console, turned into an event the program's own
// thread waits on: the system calls the handler on a thread of its own, where nothing of the
// program's state may be touched.
#pragma once

#include "sys/Sync.h"

namespace fw::sys {

class ConsoleInterrupt {
public:
    ConsoleInterrupt();  // installs the handler; one object at a time
    ~ConsoleInterrupt();
    ConsoleInterrupt(const ConsoleInterrupt&) = delete;
    ConsoleInterrupt& operator=(const ConsoleInterrupt&) = delete;

    // Signalled, and left so, once an interrupt arrived.
    void* Event() const { return interrupted_.get(); }
    // The system ends a process whose console closes as soon as the handler returns: the handler
    // waits (a few seconds at most) until the program says here that it has cleaned up.
    void CleanedUp() { cleanedUp_.Set(); }

private:
    static BOOL WINAPI Handler(DWORD type);
    sys::Event interrupted_{sys::Event::Kind::ManualReset};
    sys::Event cleanedUp_{sys::Event::Kind::ManualReset};
};

}  // namespace fw::sys
