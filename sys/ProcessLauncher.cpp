// The real launcher: CreateProcess with the window hidden, a thread that waits for the end of
// the process, and a message-only window on the creating thread that turns the end into a call
// of the terminate handler there.
#include "sys/ProcessLauncher.h"

#include <windows.h>

#include "sys/Handle.h"
#include "sys/Sync.h"

namespace fw::sys {

namespace {

constexpr char kSinkClass[] = "FramewrightLauncherSink";
constexpr UINT kMsgEnded = WM_APP + 1;  // wParam: exit code, lParam: run number
constexpr char kStillRunning[] = "the program started before is still running";

// What the wait thread needs; it lives in the launcher, which outlives the thread.
struct WaitJob {
    HANDLE process = nullptr;
    HANDLE stop = nullptr;
    HWND sink = nullptr;
    LPARAM run = 0;
};

DWORD WINAPI WaitForEnd(void* param) {
    const WaitJob* job = static_cast<const WaitJob*>(param);
    HANDLE handles[2] = {job->process, job->stop};
    if (WaitForMultipleObjects(2, handles, FALSE, INFINITE) == WAIT_OBJECT_0) {
        DWORD code = 0;
        if (!GetExitCodeProcess(job->process, &code)) code = static_cast<DWORD>(-1);
        // A full queue only delays the end; a destroyed window (the launcher going) drops it.
        while (!PostMessageA(job->sink, kMsgEnded, code, job->run) && GetLastError() == ERROR_NOT_ENOUGH_QUOTA &&
               WaitForSingleObject(job->stop, 50) == WAIT_TIMEOUT) {
        }
    }
    return 0;
}

class WinLauncher : public ProcessLauncher {
public:
    WinLauncher() {
        if (RegisterSinkClass()) {
            sink_.reset(CreateWindowExA(0, kSinkClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        GetModuleHandleA(nullptr), nullptr));
        }
        if (sink_) SetWindowLongPtrA(sink_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }

    ~WinLauncher() override {
        if (sink_) {
            // An end already posted finds no launcher behind the window.
            SetWindowLongPtrA(sink_.get(), GWLP_USERDATA, 0);
            sink_.reset();
        }
        StopWaiting();
    }

    WinLauncher(const WinLauncher&) = delete;
    WinLauncher& operator=(const WinLauncher&) = delete;

    Status Run(const std::string& program, const std::string& workingFolder) override {
        if (running_) {
            return Status::Failed("Cannot run " + program + ": " + kStillRunning);
        }
        if (!sink_ || !stop_) {
            return Status::Failed("Cannot run " + program + ": the launcher could not be set up");
        }
        // Quoted, so that "C:\Game Dir\x.bat" cannot start "C:\Game.exe".
        std::string commandLine = "\"" + program + "\"";
        STARTUPINFOA si{};
        si.cb = sizeof si;
        si.dwFlags = STARTF_USESHOWWINDOW | STARTF_USEPOSITION | STARTF_USESIZE;
        si.wShowWindow = SW_HIDE;  // position and size stay 0
        PROCESS_INFORMATION pi{};
        // A console of its own, hidden: the script never writes into a console the tool was
        // started from.
        const DWORD flags = NORMAL_PRIORITY_CLASS | CREATE_NEW_CONSOLE;
        auto create = [&] {
            return CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, flags, nullptr,
                                  workingFolder.empty() ? nullptr : workingFolder.c_str(), &si, &pi) != FALSE;
        };
        bool started = create();
        // Wine now and then fails a start under load with an internal error that a second try
        // does not meet; one unattended pass should not end a whole benchmark for it.
        if (!started && GetLastError() == ERROR_INTERNAL_ERROR) {
            Sleep(100);
            started = create();
        }
        if (!started) return LastErrorStatus("Cannot run " + program);
        UniqueHandle mainThread(pi.hThread);
        process_.reset(pi.hProcess);

        stop_.Reset();
        job_ = WaitJob{process_.get(), stop_.get(), sink_.get(), ++runNumber_};
        waiter_.reset(CreateThread(nullptr, 64 * 1024, WaitForEnd, &job_, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr));
        if (!waiter_) {
            Status s = LastErrorStatus("Started " + program + " but cannot wait for its end");
            process_.reset();
            return s;
        }
        running_ = true;
        return Status::Ok();
    }

    bool Running() const override { return running_; }

private:
    static bool RegisterSinkClass() {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = SinkProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = kSinkClass;
        return RegisterClassExA(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }

    static LRESULT CALLBACK SinkProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == kMsgEnded) {
            auto* self = reinterpret_cast<WinLauncher*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
            if (self != nullptr) self->Ended(static_cast<unsigned long>(wParam), lParam);
            return 0;
        }
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }

    void Ended(unsigned long exitCode, LPARAM run) {
        if (!running_ || run != runNumber_) return;
        WaitForSingleObject(waiter_.get(), INFINITE);  // it has posted and is returning
        waiter_.reset();
        process_.reset();
        running_ = false;
        // A copy: the handler may replace itself or start the next run.
        TerminateHandler handler = onTerminate_;
        if (handler) handler(exitCode);
    }

    // Lets the wait thread go without ending the process.
    void StopWaiting() {
        if (waiter_) {
            stop_.Set();
            WaitForSingleObject(waiter_.get(), INFINITE);
            waiter_.reset();
        }
        process_.reset();
        running_ = false;
    }

    Event stop_{Event::Kind::ManualReset};  // lets the wait thread go
    UniqueHandle process_;
    UniqueHandle waiter_;
    ScopedWindow sink_;  // message-only, on the creating thread
    WaitJob job_;
    LPARAM runNumber_ = 0;
    bool running_ = false;
};

}  // namespace

std::unique_ptr<ProcessLauncher> CreateProcessLauncher() { return std::make_unique<WinLauncher>(); }

}  // namespace fw::sys
