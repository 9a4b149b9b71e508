// A completion-port wait for the launcher's call table that never hands over the job's messages
// of some kinds, as the system is free to do: Windows does not guarantee their delivery.
#pragma once

#include <windows.h>

namespace fw::test {

// The kinds lost, as bits: 1 << JOB_OBJECT_MSG_NEW_PROCESS and so on. Set it before a run.
inline unsigned lostJobMessages = 0;

inline BOOL WINAPI LosingJobMessages(HANDLE port, LPDWORD bytes, PULONG_PTR key, LPOVERLAPPED* overlapped, DWORD ms) {
    for (;;) {
        const BOOL got = ::GetQueuedCompletionStatus(port, bytes, key, overlapped, ms);
        // The launcher's own notes carry no message number; the job's carry theirs.
        if (got && *bytes < 32 && (lostJobMessages & (1u << *bytes)) != 0) continue;
        return got;
    }
}

}  // namespace fw::test
