// The calling thread's message queue.
#pragma once

#include <functional>

namespace fw::sys {

// Dispatches every message waiting for this thread, then returns.
void ProcessPendingMessages();

// Dispatches messages until `done` holds or `timeoutMs` passes; returns whether `done` held.
bool PumpMessagesUntil(const std::function<bool()>& done, unsigned timeoutMs);

// Blocks the thread for `ms` milliseconds without handling messages.
void Pause(unsigned ms);

// Waits `ms` milliseconds while dispatching this thread's messages as they arrive, so that its
// windows paint and answer throughout (a window that reads none for 5 seconds is greyed as not
// responding). A quit message ends the wait at once and is left for the real message loop.
void PauseHandlingMessages(unsigned ms);

// Sleeps until messages arrive for the thread, `event` (a handle; may be null) is signalled, or
// `timeoutMs` passes; handles no message. Returns whether the event is signalled.
bool WaitForMessagesOr(void* event, unsigned timeoutMs);

// Like Pause, but ends early when `event` is signalled; returns whether it was.
bool PauseUnless(void* event, unsigned ms);

namespace detail {
// What is left of `timeoutMs` counted from tick `start` at tick `now`, on the 32-bit tick count
// that wraps to 0 every 49.7 days; 0 once the time is up.
unsigned RemainingMs(unsigned long start, unsigned long now, unsigned timeoutMs);
}  // namespace detail

}  // namespace fw::sys
