/*
 * Runs a callable on a thread made at construction, or inside the constructor when no thread can
 * be made, and joins that thread at most once.
 */
#include "sys/BackgroundWork.h"

#include <windows.h>

namespace fw::sys {

namespace {
DWORD WINAPI Run(void* work) {
    (*static_cast<std::function<void()>*>(work))();
    return 0;
}
}  // namespace

BackgroundWork::BackgroundWork(std::function<void()> work) : work_(std::move(work)) {
    // The thread receives the address of work_, so the object must outlive it; the wait in the
    // destructor sees to that.
    thread_ = CreateThread(nullptr, 0, Run, &work_, 0, nullptr);
    if (thread_ == nullptr) work_();
}

void BackgroundWork::Wait() {
    if (thread_ != nullptr) {
        WaitForSingleObject(thread_, INFINITE);
        CloseHandle(thread_);
        thread_ = nullptr;
    }
}

}  // namespace fw::sys
