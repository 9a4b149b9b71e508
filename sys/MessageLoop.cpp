#include "sys/MessageLoop.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

namespace fw::sys {

namespace {
// Dispatches every message waiting; false when a quit came, which is left for the real loop.
bool DispatchWaiting() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return true;
}
}  // namespace

void ProcessPendingMessages() { DispatchWaiting(); }

namespace detail {
unsigned RemainingMs(unsigned long start, unsigned long now, unsigned timeoutMs) {
    // The difference of two 32-bit ticks is the time between them also across the wrap.
    const std::uint32_t elapsed = static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(start);
    return elapsed >= timeoutMs ? 0 : timeoutMs - elapsed;
}
}  // namespace detail

bool PumpMessagesUntil(const std::function<bool()>& done, unsigned timeoutMs) {
    // GetTickCount64 came with Vista; the 32-bit count serves any wait shorter than its wrap.
    const DWORD start = GetTickCount();
    for (;;) {
        ProcessPendingMessages();
        if (done()) return true;
        const unsigned left = detail::RemainingMs(start, GetTickCount(), timeoutMs);
        if (left == 0) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, std::min(left, 20u), QS_ALLINPUT);
    }
}

void Pause(unsigned ms) { Sleep(ms); }

void PauseHandlingMessages(unsigned ms) {
    const DWORD start = GetTickCount();
    // Asleep until a message comes or the time is up: the wait costs no processor time.
    while (DispatchWaiting()) {
        const unsigned left = detail::RemainingMs(start, GetTickCount(), ms);
        if (left == 0) return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, left, QS_ALLINPUT);
    }
}

bool WaitForMessagesOr(void* event, unsigned timeoutMs) {
    HANDLE handles[] = {event};
    const DWORD count = event != nullptr ? 1 : 0;
    const DWORD woke = MsgWaitForMultipleObjects(count, handles, FALSE, timeoutMs, QS_ALLINPUT);
    return count == 1 && (woke == WAIT_OBJECT_0 || WaitForSingleObject(event, 0) == WAIT_OBJECT_0);
}

bool PauseUnless(void* event, unsigned ms) {
    if (event == nullptr) {
        Sleep(ms);
        return false;
    }
    return WaitForSingleObject(event, ms) == WAIT_OBJECT_0;
}

}  // namespace fw::sys
