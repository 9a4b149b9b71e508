// One piece of work on a thread of its own, waited for when its owner goes. Built on the
// system's threads, which every Windows from XP on has (the 32-bit C++ library has no
// std::thread).
#pragma once

#include <functional>

namespace fw::sys {

class BackgroundWork {
public:
    // Starts `work` on a new thread; when no thread can be made, does it here and now.
    // The work must not throw.
    explicit BackgroundWork(std::function<void()> work);
    ~BackgroundWork() { Wait(); }  // and closes the thread's handle
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Returns when the work is done; what it wrote is then seen by the caller.
    void Wait();

private:
    std::function<void()> work_;
    void* thread_ = nullptr;  // the thread's handle until it is waited for; none when the work ran here
};

}  // namespace fw::sys
