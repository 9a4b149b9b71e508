// The real launcher: CreateProcess with the window hidden, in a job object of its own so that
// the run owns its whole process tree; a watcher thread that learns of each new process from
// the job's completion port, ends a child that outlives the time limit, and reports the end of
// the run through a message-only window on the creating thread, where it becomes a call of the
// terminate handler. While nothing is due the watcher sleeps in the port: no processor time.
#include "sys/ProcessLauncher.h"

#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <map>
#include <set>

#include "sys/Handle.h"

namespace fw::sys {

namespace {

constexpr char kSinkClass[] = "FramewrightLauncherSink";
constexpr UINT kMsgEnded = WM_APP + 1;  // wParam: exit code, lParam: run number
constexpr char kStillRunning[] = "the program started before is still running";

// Completion keys of the port besides the job's own messages.
constexpr ULONG_PTR kKeyJob = 1;
constexpr ULONG_PTR kKeyProcessEnded = 2;
constexpr ULONG_PTR kKeyStop = 3;

// Exit code given to a child ended at the time limit (ERROR_TIMEOUT).
constexpr UINT kEndedExitCode = 1460;

// Every process's parent, from one snapshot of the system's processes.
struct ProcessTree {
    std::map<DWORD, DWORD> parentOf;
    std::map<DWORD, std::string> nameOf;

    static ProcessTree Now() {
        ProcessTree tree;
        UniqueHandle snap(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
        if (!snap) return tree;
        PROCESSENTRY32 entry{};
        entry.dwSize = sizeof entry;
        for (BOOL more = Process32First(snap.get(), &entry); more; more = Process32Next(snap.get(), &entry)) {
            tree.parentOf[entry.th32ProcessID] = entry.th32ParentProcessID;
            tree.nameOf[entry.th32ProcessID] = entry.szExeFile;
        }
        return tree;
    }

    // `root` and every process below it.
    std::set<DWORD> Below(DWORD root) const {
        std::set<DWORD> found{root};
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& [pid, parent] : parentOf) {
                if (found.count(parent) != 0 && found.count(pid) == 0 && pid != parent) {
                    found.insert(pid);
                    grew = true;
                }
            }
        }
        return found;
    }
};

// The watched file's size; 0 while it is missing.
std::uint64_t SizeOf(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (path.empty() || !GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// One run, shared by the launcher and its watcher thread. The launcher outlives the thread.
struct Watch {
    UniqueHandle job;      // none when the system would not give the run a tree of its own
    UniqueHandle port;
    HANDLE process = nullptr;
    DWORD processId = 0;
    HANDLE processWait = nullptr;  // the thread pool's wait for the process's end
    unsigned long long limitMs = 0;
    std::string watchedFile;
    // The watched file's size when the last child ended (at first: before the run began). The
    // children run one after another, so a child's own part starts there, however late its
    // start is seen: a quick child may have written before the watcher hears of it.
    std::uint64_t sizeBetweenChildren = 0;
    HWND sink = nullptr;
    LPARAM run = 0;
    std::vector<ProcessLauncher::Child> children;  // written by the watcher before it reports the end
};

struct AliveChild {
    DWORD pid;
    std::size_t place;  // in the order the process started its children
    DWORD startTick;
};

void CALLBACK ProcessEnded(void* param, BOOLEAN /*timedOut*/) {
    const Watch* watch = static_cast<const Watch*>(param);
    PostQueuedCompletionStatus(watch->port.get(), 0, kKeyProcessEnded, nullptr);
}

bool IsConsoleHost(const std::string& name) { return lstrcmpiA(name.c_str(), "conhost.exe") == 0; }

// Ends `child` and everything below it that belongs to the run.
void EndTree(const Watch& watch, DWORD child) {
    const ProcessTree tree = ProcessTree::Now();
    for (DWORD pid : tree.Below(child)) {
        UniqueHandle process(OpenProcess(PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION, FALSE, pid));
        if (!process) continue;
        BOOL inJob = FALSE;
        if (IsProcessInJob(process.get(), watch.job.get(), &inJob) && inJob) {
            TerminateProcess(process.get(), kEndedExitCode);
        }
    }
}

DWORD WINAPI WatchRun(void* param) {
    Watch* watch = static_cast<Watch*>(param);
    std::vector<AliveChild> alive;
    for (;;) {
        // Asleep until the first child's limit falls due, or something happens.
        DWORD timeout = INFINITE;
        const DWORD now = GetTickCount();
        for (const AliveChild& c : alive) {
            if (watch->limitMs == 0) break;
            const unsigned long long used = static_cast<DWORD>(now - c.startTick);  // wrap-safe
            const unsigned long long left = used >= watch->limitMs ? 0 : watch->limitMs - used;
            if (left < timeout) timeout = static_cast<DWORD>(left);
        }

        DWORD message = 0;
        ULONG_PTR key = 0;
        OVERLAPPED* overlapped = nullptr;
        const BOOL got = GetQueuedCompletionStatus(watch->port.get(), &message, &key, &overlapped, timeout);
        if (!got && overlapped == nullptr) {
            if (GetLastError() != WAIT_TIMEOUT) return 0;  // the port is gone: nobody waits for the end
            const DWORD tick = GetTickCount();
            for (auto it = alive.begin(); it != alive.end();) {
                if (watch->limitMs > 0 && static_cast<DWORD>(tick - it->startTick) >= watch->limitMs) {
                    EndTree(*watch, it->pid);
                    ProcessLauncher::Child& child = watch->children[it->place];
                    child.endedAtLimit = true;
                    child.fileSizeAtEnd = watch->sizeBetweenChildren = SizeOf(watch->watchedFile);
                    it = alive.erase(it);
                } else {
                    ++it;
                }
            }
            continue;
        }
        if (key == kKeyStop) return 0;
        if (key == kKeyProcessEnded) {
            // Whatever the run left running goes with it.
            if (watch->job) TerminateJobObject(watch->job.get(), kEndedExitCode);
            DWORD code = 0;
            if (!GetExitCodeProcess(watch->process, &code)) code = static_cast<DWORD>(-1);
            // A full queue only delays the end; a destroyed window (the launcher going) drops it.
            while (!PostMessageA(watch->sink, kMsgEnded, code, watch->run) &&
                   GetLastError() == ERROR_NOT_ENOUGH_QUOTA) {
                Sleep(50);
            }
            return 0;
        }
        if (key != kKeyJob) continue;

        const DWORD pid = static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(overlapped));
        if (message == JOB_OBJECT_MSG_NEW_PROCESS && pid != watch->processId) {
            const ProcessTree tree = ProcessTree::Now();
            const auto parent = tree.parentOf.find(pid);
            // One gone before it could be looked at can only have been a short child run.
            const bool child = parent == tree.parentOf.end() || parent->second == watch->processId;
            if (child && !IsConsoleHost(tree.nameOf.count(pid) != 0 ? tree.nameOf.at(pid) : std::string())) {
                ProcessLauncher::Child& record = watch->children.emplace_back();
                // Never past what is there now: a log removed between children starts again.
                record.fileSizeAtStart = record.fileSizeAtEnd =
                    std::min(watch->sizeBetweenChildren, SizeOf(watch->watchedFile));
                alive.push_back(AliveChild{pid, watch->children.size() - 1, GetTickCount()});
            }
        } else if (message == JOB_OBJECT_MSG_EXIT_PROCESS || message == JOB_OBJECT_MSG_ABNORMAL_EXIT_PROCESS) {
            for (auto it = alive.begin(); it != alive.end(); ++it) {
                if (it->pid == pid) {
                    watch->children[it->place].fileSizeAtEnd = watch->sizeBetweenChildren =
                        SizeOf(watch->watchedFile);
                    alive.erase(it);
                    break;
                }
            }
        }
    }
}

class WinLauncher : public ProcessLauncher {
public:
    WinLauncher() = default;

    ~WinLauncher() override {
        if (sink_) {
            // An end already posted finds no launcher behind the window.
            SetWindowLongPtrA(sink_.get(), GWLP_USERDATA, 0);
            sink_.reset();
        }
        StopWatching();
    }

    WinLauncher(const WinLauncher&) = delete;
    WinLauncher& operator=(const WinLauncher&) = delete;

    Status Run(const std::string& program, const std::string& workingFolder) override {
        if (running_) {
            return Status::Failed("Cannot run " + program + ": " + kStillRunning);
        }
        // Made at the first run, not at start-up, where every window costs time under Wine.
        if (!sink_ && RegisterSinkClass()) {
            sink_.reset(CreateWindowExA(0, kSinkClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        GetModuleHandleA(nullptr), nullptr));
            if (sink_) SetWindowLongPtrA(sink_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        }
        if (!sink_) {
            return Status::Failed("Cannot run " + program + ": the launcher could not be set up");
        }
        Watch& w = watch_;
        w = Watch{};
        children_.clear();
        w.port.reset(CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1));
        if (!w.port) return LastErrorStatus("Cannot run " + program);
        w.job.reset(CreateJobObjectA(nullptr, nullptr));
        if (w.job) {
            JOBOBJECT_ASSOCIATE_COMPLETION_PORT association{};
            association.CompletionKey = reinterpret_cast<void*>(kKeyJob);
            association.CompletionPort = w.port.get();
            if (!SetInformationJobObject(w.job.get(), JobObjectAssociateCompletionPortInformation, &association,
                                         sizeof association)) {
                w.job.reset();
            }
        }

        // Quoted, so that "C:\Game Dir\x.bat" cannot start "C:\Game.exe".
        std::string commandLine = "\"" + program + "\"";
        STARTUPINFOA si{};
        si.cb = sizeof si;
        si.dwFlags = STARTF_USESHOWWINDOW | STARTF_USEPOSITION | STARTF_USESIZE;
        si.wShowWindow = SW_HIDE;  // position and size stay 0
        PROCESS_INFORMATION pi{};
        // No console at all: the script never writes into a console the tool was started from,
        // and no console host joins the run's children. Suspended until it belongs to the job.
        const DWORD flags = NORMAL_PRIORITY_CLASS | DETACHED_PROCESS | CREATE_SUSPENDED;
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
        // An older Windows that started the tool inside a job of its own refuses a second one:
        // the run then goes on without a tree of its own.
        if (w.job && !AssignProcessToJobObject(w.job.get(), pi.hProcess)) w.job.reset();
        w.process = process_.get();
        w.processId = pi.dwProcessId;
        w.limitMs = w.job ? limitMs_ : 0;
        w.watchedFile = watchedFile_;
        w.sizeBetweenChildren = SizeOf(watchedFile_);
        w.sink = sink_.get();
        w.run = ++runNumber_;

        waiter_.reset(CreateThread(nullptr, 64 * 1024, WatchRun, &w, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr));
        if (!waiter_ || !RegisterWaitForSingleObject(&w.processWait, w.process, ProcessEnded, &w, INFINITE,
                                                     WT_EXECUTEONLYONCE)) {
            // Never let it run unwatched: it has not begun yet.
            Status s = LastErrorStatus("Cannot run " + program + ": its end cannot be waited for");
            TerminateProcess(pi.hProcess, kEndedExitCode);
            StopWatching();
            return s;
        }
        ResumeThread(mainThread.get());
        running_ = true;
        return Status::Ok();
    }

    bool Running() const override { return running_; }

    void SetChildTimeLimit(unsigned long long ms) override { limitMs_ = ms; }

    void SetWatchedFile(const std::string& path) override { watchedFile_ = path; }

    std::vector<Child> Children() const override { return children_; }

    void EndRun() override {
        if (!running_) return;
        if (watch_.job) {
            TerminateJobObject(watch_.job.get(), kEndedExitCode);
        } else {
            TerminateProcess(process_.get(), kEndedExitCode);
        }
    }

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
        children_ = watch_.children;
        StopWatching();
        // A copy: the handler may replace itself or start the next run.
        TerminateHandler handler = onTerminate_;
        if (handler) handler(exitCode);
    }

    // Lets the watcher go without ending the process or what it started.
    void StopWatching() {
        if (watch_.processWait != nullptr) {
            UnregisterWaitEx(watch_.processWait, INVALID_HANDLE_VALUE);  // a callback running is waited for
            watch_.processWait = nullptr;
        }
        if (waiter_) {
            PostQueuedCompletionStatus(watch_.port.get(), 0, kKeyStop, nullptr);
            WaitForSingleObject(waiter_.get(), INFINITE);
            waiter_.reset();
        }
        // Closing the job without the kill-on-close limit leaves its processes running.
        watch_.job.reset();
        watch_.port.reset();
        process_.reset();
        running_ = false;
    }

    UniqueHandle process_;
    UniqueHandle waiter_;
    ScopedWindow sink_;  // message-only, on the thread of the first run
    Watch watch_;
    unsigned long long limitMs_ = 0;
    std::string watchedFile_;
    std::vector<Child> children_;
    LPARAM runNumber_ = 0;
    bool running_ = false;
};

}  // namespace

std::vector<std::size_t> ProcessLauncher::EndedChildren() const {
    std::vector<std::size_t> ended;
    const std::vector<Child> children = Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].endedAtLimit) ended.push_back(i);
    }
    return ended;
}

std::unique_ptr<ProcessLauncher> CreateProcessLauncher() { return std::make_unique<WinLauncher>(); }

}  // namespace fw::sys
