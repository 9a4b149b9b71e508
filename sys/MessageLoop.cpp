#include "sys/MessageLoop.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

namespace fw::sys {

void ProcessPendingMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Leave the quit for the real message loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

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
