// Calls for the launcher's table that tell it of each process late, as on a machine under heavy
// load where its threads wait for a processor: each is heard of only this long after it happened.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

namespace fw::test {

inline constexpr DWORD kLateWaitMs = 1500;

struct LateCall {
    WAITORTIMERCALLBACK callback;
    void* context;
};

inline void CALLBACK LateCallback(void* param, BOOLEAN timedOut) {
    Sleep(kLateWaitMs);
    const LateCall* call = static_cast<const LateCall*>(param);
    call->callback(call->context, timedOut);
}

inline BOOL WINAPI LateWait(PHANDLE wait, HANDLE object, WAITORTIMERCALLBACK callback, PVOID context, ULONG ms,
                            ULONG flags) {
    // A few per test; they live on with the process, as a callback may come after its wait has gone.
    static std::vector<std::unique_ptr<LateCall>> calls;
    calls.push_back(std::make_unique<LateCall>(LateCall{callback, context}));
    return RegisterWaitForSingleObject(wait, object, LateCallback, calls.back().get(), ms, flags);
}

// A completion-port wait that hands over each of the job's messages late (the launcher's own
// notes carry no message number and come at once).
inline BOOL WINAPI LateJobMessages(HANDLE port, LPDWORD bytes, PULONG_PTR key, LPOVERLAPPED* overlapped, DWORD ms) {
    const BOOL got = ::GetQueuedCompletionStatus(port, bytes, key, overlapped, ms);
    if (got && *bytes != 0) Sleep(kLateWaitMs);
    return got;
}

}  // namespace fw::test
