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

}  // namespace fw::sys
