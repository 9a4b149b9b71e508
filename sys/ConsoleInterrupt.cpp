/*
 * Carries console control events from the system's handler thread to the program through one
 * event, and holds closing events back on a second one until clean-up is reported. A global
 * pointer leads the static handler to the object.
 */
#include "sys/ConsoleInterrupt.h"

#include <windows.h>

#include <atomic>

namespace fw::sys {

namespace {
std::atomic<ConsoleInterrupt*> g_installed{nullptr};
// Windows gives a closing console five seconds before it ends the process.
constexpr DWORD kCleanUpWaitMs = 4000;
}  // namespace

ConsoleInterrupt::ConsoleInterrupt() {
    // Set before the handler is registered, so that an interrupt arriving at once finds the
    // object.
    g_installed = this;
    SetConsoleCtrlHandler(&ConsoleInterrupt::Handler, TRUE);
}

ConsoleInterrupt::~ConsoleInterrupt() {
    SetConsoleCtrlHandler(&ConsoleInterrupt::Handler, FALSE);
    g_installed = nullptr;
}

BOOL WINAPI ConsoleInterrupt::Handler(DWORD type) {
    ConsoleInterrupt* self = g_installed;
    if (self == nullptr) return FALSE;
    self->interrupted_.Set();
    if (type == CTRL_CLOSE_EVENT || type == CTRL_LOGOFF_EVENT || type == CTRL_SHUTDOWN_EVENT) {
        self->cleanedUp_.Wait(kCleanUpWaitMs);
    }
    // TRUE keeps the default handler from running, which would end the process on Ctrl+C.
    return TRUE;
}

}  // namespace fw::sys
