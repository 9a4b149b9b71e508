// The progress on a window's taskbar button (Windows 7 and later), bound late: where the
// system has no such taskbar (XP, Vista) nothing is shown and nothing fails.
#pragma once

namespace fw::sys {

class TaskbarProgress {
public:
    TaskbarProgress() = default;
    ~TaskbarProgress();
    TaskbarProgress(const TaskbarProgress&) = delete;
    TaskbarProgress& operator=(const TaskbarProgress&) = delete;

    // `done` of `total` on the button of `window`; total 0: no progress shown.
    void Show(void* window, unsigned long long done, unsigned long long total);

private:
    void* list_ = nullptr;  // the shell's ITaskbarList3, once made
    bool tried_ = false;
    bool comStarted_ = false;
};

}  // namespace fw::sys
