// Locks and signals between threads, built on what every Windows from XP on has: critical
// sections and events. (The 32-bit build's C++ library has no std::mutex or
// std::condition_variable, and the condition variables of Windows arrived with Vista.)
#pragma once

#include <windows.h>

#include "sys/Handle.h"

namespace fw::sys {

class CriticalSection {
public:
    CriticalSection() { InitializeCriticalSection(&cs_); }
    ~CriticalSection() { DeleteCriticalSection(&cs_); }
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;

    void Enter() { EnterCriticalSection(&cs_); }
    void Leave() { LeaveCriticalSection(&cs_); }

private:
    CRITICAL_SECTION cs_;
};

// Holds the section from construction to destruction; Unlock and Lock let go of it and take it
// again in between.
class ScopedLock {
public:
    explicit ScopedLock(CriticalSection& cs) : cs_(cs) { Lock(); }
    ~ScopedLock() { Unlock(); }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

    void Lock() {
        if (!held_) {
            cs_.Enter();
            held_ = true;
        }
    }
    void Unlock() {
        if (held_) {
            cs_.Leave();
            held_ = false;
        }
    }

private:
    CriticalSection& cs_;
    bool held_ = false;
};

// An unnamed event. An auto-reset one lets one waiter through per Set; a manual-reset one stays
// signalled until Reset.
class Event {
public:
    enum class Kind { AutoReset, ManualReset };
    explicit Event(Kind kind, bool signalled = false)
        : h_(CreateEventA(nullptr, kind == Kind::ManualReset ? TRUE : FALSE, signalled ? TRUE : FALSE, nullptr)) {}

    // False when the system could not make the event.
    explicit operator bool() const { return static_cast<bool>(h_); }
    HANDLE get() const { return h_.get(); }

    void Set() { SetEvent(h_.get()); }
    void Reset() { ResetEvent(h_.get()); }
    // True when signalled within `ms` (INFINITE: no limit).
    bool Wait(DWORD ms = INFINITE) { return WaitForSingleObject(h_.get(), ms) == WAIT_OBJECT_0; }

private:
    UniqueHandle h_;
};

}  // namespace fw::sys
