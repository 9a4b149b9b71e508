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
#include <optional>
#include <set>

#include "sys/Handle.h"
#include "sys/LauncherCalls.h"
#include "sys/Paths.h"
#include "sys/ProcessCommandLine.h"
#include "sys/Sync.h"

namespace fw::sys {

namespace {

constexpr char kSinkClass[] = "FramewrightLauncherSink";
constexpr UINT kMsgEnded = WM_APP + 1;  // wParam: exit code, lParam: run number
constexpr UINT kMsgChildEnded = WM_APP + 2;  // lParam: run number; the children in the queue
constexpr char kStillRunning[] = "the program started before is still running";

// Completion keys of the port besides the job's own messages.
constexpr ULONG_PTR kKeyJob = 1;
constexpr ULONG_PTR kKeyProcessEnded = 2;
constexpr ULONG_PTR kKeyStop = 3;
// The overlapped pointer carries the ended child's serial: a process id may be taken again by the
// next child before a late notice of the last one's end arrives.
constexpr ULONG_PTR kKeyChildEnded = 4;

// Exit code given to a child ended at the time limit (ERROR_TIMEOUT).
constexpr UINT kEndedExitCode = 1460;

// Programs the system starts from a crashed process to hold it for a debugger or an error
// report (Wine's debugger, Windows Error Reporting, Dr. Watson, the Visual Studio debugger).
constexpr const char* kCrashHandlers[] = {"winedbg.exe", "WerFault.exe", "drwtsn32.exe", "vsjitdebugger.exe"};
// A new process's name is not known under Wine until it has loaded: it is looked at again this
// often, for this long.
constexpr DWORD kNamePollMs = 100;
constexpr DWORD kNameWaitMs = 5000;
// A crash handler's box is answered this often; a crashed child still held after the grace
// time is ended with all it started.
constexpr DWORD kCrashPollMs = 200;
constexpr DWORD kCrashGraceMs = 7000;
// While no child runs, the batch's processes are looked at this often, so that a child whose
// start message the system never delivered (the job's messages are not guaranteed) is known all
// the same.
constexpr DWORD kDiscoverPollMs = 100;

// An exit code in the system's range of error statuses (0xC0000000 and up): an exception the
// program did not handle ended it (0xC0000005: an access violation).
bool IsExceptionCode(DWORD code) { return (code & 0xC0000000u) == 0xC0000000u; }

// Every process's parent, from one snapshot of the system's processes.
struct ProcessTree {
    std::map<DWORD, DWORD> parentOf;
    std::map<DWORD, std::string> nameOf;

    static ProcessTree Now(const LauncherCalls& calls) {
        ProcessTree tree;
        UniqueHandle snap(calls.createToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
        if (!snap) return tree;
        PROCESSENTRY32 entry{};
        entry.dwSize = sizeof entry;
        for (BOOL more = Process32First(snap.get(), &entry); more; more = Process32Next(snap.get(), &entry)) {
            tree.parentOf[entry.th32ProcessID] = entry.th32ParentProcessID;
            tree.nameOf[entry.th32ProcessID] = entry.szExeFile;
        }
        return tree;
    }

    std::string NameOf(DWORD pid) const {
        const auto it = nameOf.find(pid);
        return it == nameOf.end() ? std::string() : it->second;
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

// The system's time now, as a process's creation time is given.
std::uint64_t TimeNow() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return (static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

// The watched file's size and when it was last written, in one look; 0 and none while it is
// missing.
struct FileState {
    std::uint64_t size = 0;
    std::optional<std::uint64_t> written;
};
FileState StateOf(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (path.empty() || !GetFileAttributesExW(WidePath(path).c_str(), GetFileExInfoStandard, &data)) return {};
    return {(static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow,
            (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime};
}
std::uint64_t SizeOf(const std::string& path) { return StateOf(path).size; }

// Whether the file system below `path` keeps write times to the moment (NTFS, ReFS), so that a
// write can be placed before or after a process's start. FAT keeps them to two seconds.
bool KeepsExactWriteTimes(const std::string& path) {
    if (path.empty()) return false;
    std::wstring folder = WidePath(path);
    const size_t slash = folder.find_last_of(L"\\/");
    if (slash != std::wstring::npos) folder.resize(slash + 1);
    wchar_t volume[MAX_PATH + 1] = {};
    wchar_t system[32] = {};
    if (!GetVolumePathNameW(folder.c_str(), volume, MAX_PATH) ||
        !GetVolumeInformationW(volume, nullptr, 0, nullptr, nullptr, nullptr, system, 32)) {
        return false;
    }
    return _wcsicmp(system, L"NTFS") == 0 || _wcsicmp(system, L"ReFS") == 0;
}

// Children whose end the watcher has settled and the launcher's thread not yet been told of.
struct EndedQueue {
    CriticalSection lock;
    std::vector<std::pair<std::size_t, ProcessLauncher::Child>> children;
};

// One run, shared by the launcher and its watcher thread. The launcher outlives the thread.
struct Watch {
    const LauncherCalls* calls = nullptr;
    UniqueHandle job;      // none when the system would not give the run a tree of its own
    UniqueHandle port;
    HANDLE process = nullptr;
    DWORD processId = 0;
    HANDLE processWait = nullptr;  // the thread pool's wait for the process's end
    unsigned long long limitMs = 0;
    std::string watchedFile;
    bool exactWriteTimes = false;  // of the watched file's file system
    // The watched file's size when the last child ended (at first: before the run began). The
    // children run one after another, so a child's own part starts there, however late its
    // start is seen: a quick child may have written before the watcher hears of it.
    std::uint64_t sizeBetweenChildren = 0;
    HWND sink = nullptr;
    LPARAM run = 0;
    EndedQueue* ended = nullptr;
    volatile LONG endRequested = 0;  // set by EndRun on the launcher's thread
    // Written by the watcher before it reports the end.
    std::vector<ProcessLauncher::Child> children;
    std::string failure;  // why the watcher ended the run early; empty when it did not
};

constexpr std::size_t kNoChild = static_cast<std::size_t>(-1);

void CALLBACK ChildProcessEnded(void* param, BOOLEAN /*timedOut*/);

class ChildWait;
// Every child's wait of the process, by serial. The thread pool is handed the serial, not the
// wait: a callback that comes after its wait has gone finds nothing and does nothing.
struct ChildWaits {
    CriticalSection lock;
    std::map<ULONG_PTR, ChildWait*> bySerial;
};
ChildWaits& AllChildWaits() {
    static ChildWaits waits;
    return waits;
}
volatile LONG lastChildSerial = 0;

// The thread pool's wait for a child's own end, which tells the watcher through its port: the
// child's end does not hang on the job's message of it.
class ChildWait {
public:
    ChildWait(const Watch& watch, ULONG_PTR serial) : watch_(watch), serial_(serial) {
        ScopedLock hold(AllChildWaits().lock);
        AllChildWaits().bySerial[serial_] = this;
    }
    ~ChildWait() {
        {
            ScopedLock hold(AllChildWaits().lock);
            AllChildWaits().bySerial.erase(serial_);
        }
        if (wait_ != nullptr) UnregisterWaitEx(wait_, INVALID_HANDLE_VALUE);  // a callback running is waited for
    }
    ChildWait(const ChildWait&) = delete;
    ChildWait& operator=(const ChildWait&) = delete;

    bool Register(HANDLE process) {
        return watch_.calls->registerWaitForSingleObject(&wait_, process, ChildProcessEnded,
                                                         reinterpret_cast<void*>(serial_), INFINITE,
                                                         WT_EXECUTEONLYONCE | WT_EXECUTEINWAITTHREAD) != FALSE;
    }
    // The watched file's size is noted at once: the watcher may hear of the end only after the
    // next child has begun to write.
    void Post() {
        const FileState state = StateOf(watch_.watchedFile);
        sizeAtEnd_ = state.size;
        writtenAtEnd_ = state.written;
        notedAt_ = TimeNow();
        InterlockedExchange(&sized_, 1);
        watch_.calls->postQueuedCompletionStatus(watch_.port.get(), 0, kKeyChildEnded,
                                                 reinterpret_cast<OVERLAPPED*>(serial_));
    }
    // The size noted at the child's end; none while its end has not been seen here.
    std::optional<std::uint64_t> SizeAtEnd() const {
        if (InterlockedCompareExchange(&sized_, 0, 0) == 0) return std::nullopt;
        return sizeAtEnd_;
    }
    // When that size was noted, and when the file had last been written then; read only once
    // SizeAtEnd has given one.
    std::uint64_t NotedAt() const { return notedAt_; }
    std::optional<std::uint64_t> WrittenAtEnd() const { return writtenAtEnd_; }

private:
    const Watch& watch_;
    ULONG_PTR serial_;
    HANDLE wait_ = nullptr;
    std::uint64_t sizeAtEnd_ = 0;
    std::optional<std::uint64_t> writtenAtEnd_;
    std::uint64_t notedAt_ = 0;
    mutable volatile LONG sized_ = 0;
};

void CALLBACK ChildProcessEnded(void* param, BOOLEAN /*timedOut*/) {
    ScopedLock hold(AllChildWaits().lock);
    const auto found = AllChildWaits().bySerial.find(reinterpret_cast<ULONG_PTR>(param));
    if (found != AllChildWaits().bySerial.end()) found->second->Post();
}

// A process of the run below the batch, known by the child (its place) it belongs to. Its
// handle keeps its exit code readable and lets it be ended without a second look-up.
struct Member {
    std::size_t place = kNoChild;
    DWORD parent = 0;
    DWORD firstSeen = 0;
    bool named = false;
    bool lineRead = true;  // a child's command line is read, or no longer to be looked for
    ULONG_PTR serial = 0;   // this run's number for it, which no later process takes
    std::uint64_t created = 0;  // its creation time, which tells it from a later holder of its id
    UniqueHandle handle;
    std::unique_ptr<ChildWait> wait;  // a child's own (after the handle: it goes first)
};

struct AliveChild {
    DWORD pid;
    std::size_t place;  // in the order the process started its children
    DWORD startTick;
};

// A crash handler seen holding a crashed process of a child.
struct Crash {
    std::size_t place;
    DWORD handler;
    DWORD crashed;
    DWORD seenTick;
};

void CALLBACK ProcessEnded(void* param, BOOLEAN /*timedOut*/) {
    const Watch* watch = static_cast<const Watch*>(param);
    watch->calls->postQueuedCompletionStatus(watch->port.get(), 0, kKeyProcessEnded, nullptr);
}

bool IsConsoleHost(const std::string& name) { return lstrcmpiA(name.c_str(), "conhost.exe") == 0; }

bool IsCrashHandler(const std::string& name) {
    for (const char* handler : kCrashHandlers) {
        if (lstrcmpiA(name.c_str(), handler) == 0) return true;
    }
    return false;
}

// Answers (closes) the windows a crash handler shows, as the user would: the crashed process
// then ends as the system ends it, with its exception code.
BOOL CALLBACK CloseWindowOf(HWND window, LPARAM pid) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == static_cast<DWORD>(pid) && IsWindowVisible(window)) PostMessageA(window, WM_CLOSE, 0, 0);
    return TRUE;
}

class Watcher {
public:
    explicit Watcher(Watch& watch) : w_(watch), calls_(*watch.calls) {}

    void Run() {
        for (;;) {
            DWORD message = 0;
            ULONG_PTR key = 0;
            OVERLAPPED* overlapped = nullptr;
            const BOOL got = calls_.getQueuedCompletionStatus(w_.port.get(), &message, &key, &overlapped, Timeout());
            if (!got && overlapped == nullptr) {
                if (GetLastError() != WAIT_TIMEOUT) {
                    // Nothing more can be heard of the run: it ends now rather than never.
                    w_.failure = LastErrorStatus("The game run was ended: its processes could no longer be watched")
                                     .message();
                    EndRunAndReport();
                    return;
                }
                Due();
                continue;
            }
            if (key == kKeyStop) return;
            if (key == kKeyProcessEnded) {
                DrainPending();
                EndRunAndReport();
                return;
            }
            if (key == kKeyChildEnded) {
                ChildEnded(reinterpret_cast<ULONG_PTR>(overlapped));
            } else if (key == kKeyJob) {
                JobMessage(message, overlapped);
            }
            Due();
        }
    }

private:
    void JobMessage(DWORD message, OVERLAPPED* overlapped) {
        const DWORD pid = static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(overlapped));
        if (message == JOB_OBJECT_MSG_NEW_PROCESS && pid != w_.processId) {
            NewProcess(pid);
        } else if (message == JOB_OBJECT_MSG_EXIT_PROCESS || message == JOB_OBJECT_MSG_ABNORMAL_EXIT_PROCESS) {
            ProcessExited(pid, message == JOB_OBJECT_MSG_ABNORMAL_EXIT_PROCESS);
        }
    }

    // The batch has ended: the job's messages still on their way are taken now, as the system
    // delivers them in no fixed order with the batch's own end.
    void DrainPending() {
        for (;;) {
            DWORD message = 0;
            ULONG_PTR key = 0;
            OVERLAPPED* overlapped = nullptr;
            if (!calls_.getQueuedCompletionStatus(w_.port.get(), &message, &key, &overlapped, 0)) return;
            if (key == kKeyStop) return;
            if (key == kKeyJob) JobMessage(message, overlapped);
            if (key == kKeyChildEnded) ChildEnded(reinterpret_cast<ULONG_PTR>(overlapped));
        }
    }

    // A child the caller's EndRun ended gave no exit code of its own: the one it has is the job's.
    void NoteEndedEarly(ProcessLauncher::Child& child, DWORD code) const {
        if (InterlockedCompareExchange(&w_.endRequested, 0, 0) == 0 || code != kEndedExitCode) return;
        child.endedEarly = true;
        child.crashed = false;
        child.exitCode.reset();
    }

    // Every child still listed at the run's end has ended (the batch runs them one after
    // another), even where the system's message of it never came: it is settled from its own
    // handle and the watched file as it is now.
    void SettleRemaining() {
        for (const AliveChild& alive : alive_) {
            ProcessLauncher::Child& child = w_.children[alive.place];
            const auto member = members_.find(alive.pid);
            DWORD code = 0;
            if (member != members_.end() && member->second.handle &&
                calls_.getExitCodeProcess(member->second.handle.get(), &code) && code != STILL_ACTIVE &&
                !child.exitCode && endedByUs_.count(alive.place) == 0) {
                child.exitCode = code;
                if (IsExceptionCode(code)) child.crashed = true;
                NoteEndedEarly(child, code);
            }
            const FileState state = StateOf(w_.watchedFile);
            child.fileSizeAtEnd = w_.sizeBetweenChildren = std::max(child.fileSizeAtStart, state.size);
            EndNoted(alive.place, TimeNow(), state.written);
            Settled(alive.place);
        }
        alive_.clear();
    }

    // Asleep until the first child's limit falls due, a name is to be looked at again, or a
    // crash handler is to be answered; or something happens.
    DWORD Timeout() const {
        unsigned long long timeout = INFINITE;
        const DWORD now = GetTickCount();
        if (w_.limitMs > 0) {
            for (const AliveChild& c : alive_) {
                const unsigned long long used = static_cast<DWORD>(now - c.startTick);  // wrap-safe
                timeout = std::min(timeout, used >= w_.limitMs ? 0 : w_.limitMs - used);
            }
        }
        if (!crashes_.empty()) timeout = std::min<unsigned long long>(timeout, kCrashPollMs);
        for (const auto& [pid, member] : members_) {
            if (!member.named || !member.lineRead) timeout = std::min<unsigned long long>(timeout, kNamePollMs);
        }
        if (alive_.empty() && w_.job) timeout = std::min<unsigned long long>(timeout, kDiscoverPollMs);
        return static_cast<DWORD>(timeout);
    }

    // Whatever has fallen due: limits, names to look at again, crash handlers to answer.
    void Due() {
        const DWORD tick = GetTickCount();
        for (auto it = alive_.begin(); it != alive_.end();) {
            if (w_.limitMs > 0 && static_cast<DWORD>(tick - it->startTick) >= w_.limitMs) {
                const std::size_t place = it->place;
                EndChild(it->pid, place);
                ProcessLauncher::Child& child = w_.children[place];
                child.endedAtLimit = true;
                const FileState state = StateOf(w_.watchedFile);
                child.fileSizeAtEnd = w_.sizeBetweenChildren = state.size;
                EndNoted(place, TimeNow(), state.written);
                it = alive_.erase(it);
                ForgetCrashesOf(place);
                Settled(place);
            } else {
                ++it;
            }
        }

        for (auto& [pid, member] : members_) {
            if (!member.lineRead) ReadCommandLine(member, tick);
        }
        if (alive_.empty() && w_.job) Discover();

        bool unnamed = false;
        for (const auto& [pid, member] : members_) unnamed = unnamed || !member.named;
        if (unnamed) {
            const ProcessTree tree = ProcessTree::Now(calls_);
            for (auto& [pid, member] : members_) {
                if (member.named) continue;
                const std::string name = tree.NameOf(pid);
                if (!name.empty() || static_cast<DWORD>(tick - member.firstSeen) >= kNameWaitMs) {
                    member.named = true;
                    if (IsCrashHandler(name)) CrashSeen(pid, member);
                }
            }
        }

        const DWORD now = GetTickCount();  // a crash may have been seen just now
        for (auto it = crashes_.begin(); it != crashes_.end();) {
            if (static_cast<DWORD>(now - it->seenTick) >= kCrashGraceMs) {
                // Held past the grace time: no exit code of its own will come.
                const std::size_t place = it->place;
                it = crashes_.erase(it);
                endedByUs_.insert(place);
                EndGroup(place);
            } else {
                EnumWindows(CloseWindowOf, static_cast<LPARAM>(it->handler));
                ++it;
            }
        }
    }

    // A child of the batch not yet known: its start message is late or was lost.
    void Discover() {
        const ProcessTree tree = ProcessTree::Now(calls_);
        for (const auto& [pid, parent] : tree.parentOf) {
            if (parent != w_.processId || pid == w_.processId || members_.count(pid) != 0) continue;
            // Under Wine a process is nameless until it has loaded, and the console host Wine
            // starts for a console program from the batch looks like a line until named: it is
            // looked at again at the next poll.
            if (tree.NameOf(pid).empty()) continue;
            // Only one still running: an ended process stays listed for a moment, the last
            // child among them, already settled.
            UniqueHandle process(calls_.openProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, pid));
            if (!process || WaitForSingleObject(process.get(), 0) != WAIT_TIMEOUT) continue;
            // And only one of the run: process ids are taken again, and a process that an earlier
            // holder of the batch's id started (a system service) names the batch as its parent
            // too. Whatever the batch starts is in its job from its creation on.
            BOOL inJob = FALSE;
            if (!IsProcessInJob(process.get(), w_.job.get(), &inJob) || !inJob) continue;
            NewProcess(pid, &tree);
        }
    }

    // Under Wine a new process sets up its parameters itself: until then there is nothing to read.
    void ReadCommandLine(Member& member, DWORD tick) {
        if (std::optional<std::string> line = CommandLineOf(member.handle.get())) {
            w_.children[member.place].commandLine = std::move(*line);
            member.lineRead = true;
            LearnCreationTime(member);  // it has set itself up
        } else if (static_cast<DWORD>(tick - member.firstSeen) >= kNameWaitMs) {
            member.lineRead = true;
        }
    }

    void NewProcess(DWORD pid, const ProcessTree* known = nullptr) {
        // Heard of twice (found among the batch's processes, then its message came): one child.
        // Its start message always comes before any notice of its end, so it is still a member.
        if (members_.count(pid) != 0) return;
        UniqueHandle handle(calls_.openProcess(
            PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | SYNCHRONIZE, FALSE, pid));
        const std::uint64_t created = CreationTimeOf(handle.get());
        // Found among the batch's processes once it had been settled (still listed for a moment).
        if (const auto ended = endedCreated_.find(pid); ended != endedCreated_.end() && created != 0 &&
                                                      ended->second == created) {
            return;
        }
        const ProcessTree tree = known != nullptr ? *known : ProcessTree::Now(calls_);
        const auto parent = tree.parentOf.find(pid);
        const std::string name = tree.NameOf(pid);
        // One gone before it could be looked at can only have been a short child run.
        const bool direct = parent == tree.parentOf.end() || parent->second == w_.processId;
        Member member;
        member.parent = parent == tree.parentOf.end() ? 0 : parent->second;
        member.firstSeen = GetTickCount();
        member.named = !name.empty();
        if (direct) {
            if (IsConsoleHost(name)) return;
            member.named = true;  // a crash handler is never the batch's own line
            ProcessLauncher::Child& record = w_.children.emplace_back();
            // Never past what is there now: a log removed between children starts again.
            record.fileSizeAtStart = record.fileSizeAtEnd = std::min(w_.sizeBetweenChildren, SizeOf(w_.watchedFile));
            member.place = w_.children.size() - 1;
            createdOf_.push_back(created);
            endNotedAt_.push_back(std::nullopt);
            writtenAtEnd_.push_back(std::nullopt);
            // It may have written into the parts of the children before it.
            RefreshParts();
            alive_.push_back(AliveChild{pid, member.place, GetTickCount()});
        } else {
            const auto owner = members_.find(member.parent);
            if (owner == members_.end()) return;  // the batch's own helpers
            member.place = owner->second.place;
        }
        member.handle = std::move(handle);
        member.created = created;
        member.serial = static_cast<ULONG_PTR>(InterlockedIncrement(&lastChildSerial));
        if (direct && member.handle) {
            member.lineRead = false;
            ReadCommandLine(member, member.firstSeen);
            auto wait = std::make_unique<ChildWait>(w_, member.serial);
            if (wait->Register(member.handle.get())) member.wait = std::move(wait);
        }
        Member& stored = members_[pid] = std::move(member);
        if (stored.named && IsCrashHandler(name)) CrashSeen(pid, stored);
    }

    // The watched file's size at the end of the child at `place` was noted at `at`, when the file
    // had last been written at `written`.
    void EndNoted(std::size_t place, std::uint64_t at, std::optional<std::uint64_t> written) {
        endNotedAt_[place] = at;
        writtenAtEnd_[place] = written;
        RefreshParts();
    }

    // The size at a child's end is noted when the watcher hears of the end, which under load can
    // be after the batch started the next child, and that one may have written by then. Where the
    // file system keeps exact write times, when the file was last written tells: not since the
    // next child began, and the size is this child's alone; since then, but not since the child
    // after it began, and the part ends with the next child's start (a reader finds it by the
    // next child's first line). Otherwise (no times, an end not yet heard of, or more than one
    // neighbour that wrote) the children whose parts cannot be told apart are marked, so that a
    // reader takes their bytes as one. Told afresh from all that is known as each start and end
    // is heard of: a mark made while an end was still to come goes once it has come.
    void RefreshParts() {
        const std::size_t count = w_.children.size();
        for (ProcessLauncher::Child& child : w_.children) {
            child.partUncertain = false;
            child.nextBeganInPart = false;
        }
        for (std::size_t place = 0; place + 1 < count; ++place) {
            const std::size_t next = place + 1;
            const std::optional<std::uint64_t>& noted = endNotedAt_[place];
            if (noted && createdOf_[next] != 0 && *noted < createdOf_[next]) continue;  // heard of in time
            const std::optional<std::uint64_t>& written = writtenAtEnd_[place];
            if (w_.exactWriteTimes && noted && written && createdOf_[next] != 0) {
                if (*written <= createdOf_[next]) {
                    // This part is exact; the next one, heard of before this end, was given the
                    // start of this one. (Not where the file was since begun again.)
                    ProcessLauncher::Child& following = w_.children[next];
                    const std::uint64_t end = w_.children[place].fileSizeAtEnd;
                    if (following.fileSizeAtStart < end && (!endNotedAt_[next] || following.fileSizeAtEnd >= end)) {
                        following.fileSizeAtStart = end;
                        following.fileSizeAtEnd = std::max(following.fileSizeAtEnd, end);
                    }
                    continue;
                }
                const std::size_t after = next + 1;
                if (after >= count || (createdOf_[after] != 0 && *written <= createdOf_[after])) {
                    w_.children[place].nextBeganInPart = true;
                    continue;
                }
                w_.children[after].partUncertain = true;
            }
            w_.children[place].partUncertain = true;
            w_.children[next].partUncertain = true;
        }
    }

    // A crash handler holds its parent, a process of a child: the child is marked crashed at
    // once, and the handler's box answered until the crashed process ends.
    void CrashSeen(DWORD handler, const Member& member) {
        if (member.place == kNoChild || members_.count(member.parent) == 0) return;
        w_.children[member.place].crashed = true;
        crashes_.push_back(Crash{member.place, handler, member.parent, GetTickCount()});
        EnumWindows(CloseWindowOf, static_cast<LPARAM>(handler));
    }

    // 0 where not known. Under Wine a process that has not set itself up yet may give a time far
    // in the future: not known either, and looked at again later.
    static std::uint64_t CreationTimeOf(HANDLE process) {
        FILETIME created{}, exited{}, kernel{}, user{};
        if (process == nullptr || !GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
        const std::uint64_t time = (static_cast<std::uint64_t>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
        return time <= TimeNow() ? time : 0;
    }

    // A direct child's creation time, where it was not known when the child was heard of.
    void LearnCreationTime(Member& member) {
        if (member.created != 0 || member.place == kNoChild) return;
        member.created = CreationTimeOf(member.handle.get());
        if (member.created == 0 || createdOf_[member.place] != 0) return;
        createdOf_[member.place] = member.created;
        RefreshParts();
    }

    // A child's own wait saw it end.
    void ChildEnded(ULONG_PTR serial) {
        for (const auto& [pid, member] : members_) {
            if (member.serial != serial) continue;
            ProcessExited(pid, false);
            return;
        }
    }

    void ProcessExited(DWORD pid, bool abnormal) {
        const auto found = members_.find(pid);
        if (found == members_.end()) return;
        // A direct child's creation time tells its part of the watched file from its neighbours'.
        const bool direct = std::any_of(alive_.begin(), alive_.end(), [pid](const AliveChild& c) { return c.pid == pid; });
        if (direct) LearnCreationTime(found->second);
        const std::size_t place = found->second.place;
        DWORD code = 0;
        const bool known = found->second.handle && calls_.getExitCodeProcess(found->second.handle.get(), &code) &&
                           code != STILL_ACTIVE;
        if (found->second.created != 0) endedCreated_[pid] = found->second.created;
        const std::optional<std::uint64_t> sizeAtEnd =
            found->second.wait ? found->second.wait->SizeAtEnd() : std::optional<std::uint64_t>();
        const std::uint64_t notedAt = sizeAtEnd ? found->second.wait->NotedAt() : TimeNow();
        const std::optional<std::uint64_t> writtenAtEnd =
            sizeAtEnd ? found->second.wait->WrittenAtEnd() : std::optional<std::uint64_t>();
        members_.erase(found);

        for (auto it = crashes_.begin(); it != crashes_.end(); ++it) {
            if (it->crashed != pid) continue;
            // The system ended the crashed process: its code is the exception's.
            if (known) w_.children[place].exitCode = code;
            crashes_.erase(it);
            EndGroup(place);  // the handler and whatever else the crash left
            break;
        }

        for (auto it = alive_.begin(); it != alive_.end(); ++it) {
            if (it->pid != pid) continue;
            ProcessLauncher::Child& child = w_.children[it->place];
            if (known && !child.exitCode && endedByUs_.count(it->place) == 0) child.exitCode = code;
            if (abnormal || (known && IsExceptionCode(code))) child.crashed = true;
            if (known) NoteEndedEarly(child, code);
            // Never past what is there now: a log removed meanwhile starts again.
            const FileState now = StateOf(w_.watchedFile);
            const bool atEnd = sizeAtEnd && *sizeAtEnd <= now.size;
            child.fileSizeAtEnd = w_.sizeBetweenChildren = atEnd ? *sizeAtEnd : now.size;
            EndNoted(it->place, notedAt, atEnd ? writtenAtEnd : now.written);
            const std::size_t settled = it->place;
            alive_.erase(it);
            Settled(settled);
            break;
        }
    }

    // The child at `place` has ended and its facts will not change: the launcher's thread hears of
    // it now, not only with the run's end.
    void Settled(std::size_t place) {
        {
            ScopedLock hold(w_.ended->lock);
            ProcessLauncher::Child now = w_.children[place];
            // Its start is not known yet where the child before it ended into its part, or has an
            // end still to be heard of: read as one with those before it for now.
            if (place > 0 && (!endNotedAt_[place - 1] || w_.children[place - 1].nextBeganInPart)) {
                now.partUncertain = true;
            }
            w_.ended->children.emplace_back(place, now);
        }
        PostMessageA(w_.sink, kMsgChildEnded, 0, w_.run);
    }

    void ForgetCrashesOf(std::size_t place) {
        for (auto it = crashes_.begin(); it != crashes_.end();) {
            it = it->place == place ? crashes_.erase(it) : it + 1;
        }
    }

    // Ends `child` and everything of the run below it, and whatever else belongs to its place.
    void EndChild(DWORD child, std::size_t place) {
        const ProcessTree tree = ProcessTree::Now(calls_);
        for (DWORD pid : tree.Below(child)) {
            UniqueHandle process(calls_.openProcess(PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION, FALSE, pid));
            if (!process) continue;
            BOOL inJob = FALSE;
            if (IsProcessInJob(process.get(), w_.job.get(), &inJob) && inJob) {
                calls_.terminateProcess(process.get(), kEndedExitCode);
            }
        }
        EndGroup(place);
    }

    // Ends every process still known to belong to the child at `place`: what a crash left,
    // even where its parent is gone (a debugger's console and desktop helpers).
    void EndGroup(std::size_t place) {
        for (const auto& [pid, member] : members_) {
            if (member.place == place && member.handle) calls_.terminateProcess(member.handle.get(), kEndedExitCode);
        }
    }

    // Whatever the run left running goes with it; then its end is reported.
    void EndRunAndReport() {
        SettleRemaining();
        if (!w_.job || !calls_.terminateJobObject(w_.job.get(), kEndedExitCode)) {
            // Without the job, what is known of the run is ended one by one.
            for (const auto& [pid, member] : members_) {
                if (member.handle) calls_.terminateProcess(member.handle.get(), kEndedExitCode);
            }
            if (!w_.failure.empty()) calls_.terminateProcess(w_.process, kEndedExitCode);
        }
        // Ended by the watcher: its exit code is there once it has gone.
        if (!w_.failure.empty()) WaitForSingleObject(w_.process, 5000);
        DWORD code = 0;
        if (!calls_.getExitCodeProcess(w_.process, &code)) code = static_cast<DWORD>(-1);
        // A full queue only delays the end; a destroyed window (the launcher going) drops it.
        while (!PostMessageA(w_.sink, kMsgEnded, code, w_.run) && GetLastError() == ERROR_NOT_ENOUGH_QUOTA) {
            Sleep(50);
        }
    }

    Watch& w_;
    const LauncherCalls& calls_;
    std::vector<AliveChild> alive_;
    std::map<DWORD, Member> members_;
    std::vector<Crash> crashes_;
    std::set<std::size_t> endedByUs_;  // places whose exit code is ours, not the child's
    std::map<DWORD, std::uint64_t> endedCreated_;  // the creation time of each settled member, by id
    std::vector<std::uint64_t> createdOf_;  // each child's creation time, by place; 0: not known
    std::vector<std::optional<std::uint64_t>> endNotedAt_;  // when each child's end size was noted
    std::vector<std::optional<std::uint64_t>> writtenAtEnd_;  // when the file had last been written then
};

DWORD WINAPI WatchRun(void* param) {
    Watcher(*static_cast<Watch*>(param)).Run();
    return 0;
}

class WinLauncher : public ProcessLauncher {
public:
    explicit WinLauncher(const LauncherCalls& calls) : calls_(calls) {}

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
        children_.clear();
        childrenKnown_ = false;
        failure_.clear();
        if (Status s = SetUpWatch(program); !s) return s;
        Watch& w = watch_;
        PROCESS_INFORMATION pi{};
        if (!CreateSuspended(program, workingFolder, pi)) return LastErrorStatus("Cannot run " + program);
        UniqueHandle mainThread(pi.hThread);
        process_.reset(pi.hProcess);
        // An older Windows that started the tool inside a job of its own refuses a second one:
        // the run then goes on without a tree of its own.
        if (w.job && !calls_.assignProcessToJobObject(w.job.get(), pi.hProcess)) w.job.reset();
        w.process = process_.get();
        w.processId = pi.dwProcessId;
        w.limitMs = w.job ? limitMs_ : 0;
        w.watchedFile = watchedFile_;
        w.exactWriteTimes = KeepsExactWriteTimes(watchedFile_);
        w.sizeBetweenChildren = SizeOf(watchedFile_);
        w.sink = sink_.get();
        w.run = ++runNumber_;
        w.ended = &ended_;

        waiter_.reset(
            calls_.createThread(nullptr, 64 * 1024, WatchRun, &w, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr));
        if (!waiter_ || !calls_.registerWaitForSingleObject(&w.processWait, w.process, ProcessEnded, &w, INFINITE,
                                                            WT_EXECUTEONLYONCE | WT_EXECUTEINWAITTHREAD)) {
            // Never let it run unwatched: it has not begun yet.
            return Abandon(LastErrorStatus("Cannot run " + program + ": its end cannot be waited for"));
        }
        if (calls_.resumeThread(mainThread.get()) == static_cast<DWORD>(-1)) {
            // Left suspended it would never end, and no time limit covers the batch itself.
            return Abandon(LastErrorStatus("Cannot run " + program + ": it was created but could not be started"));
        }
        running_ = true;
        return Status::Ok();
    }

    bool Running() const override { return running_; }

    void SetChildTimeLimit(unsigned long long ms) override { limitMs_ = ms; }

    void SetWatchedFile(const std::string& path) override { watchedFile_ = path; }

    std::vector<Child> Children() const override { return children_; }

    bool ChildrenKnown() const override { return childrenKnown_; }

    std::string RunFailure() const override { return failure_; }

    void EndRun() override {
        if (!running_) return;
        InterlockedExchange(&watch_.endRequested, 1);
        // The batch itself at least: its end ends what is left of the run through the job.
        if (!watch_.job || !calls_.terminateJobObject(watch_.job.get(), kEndedExitCode)) {
            calls_.terminateProcess(process_.get(), kEndedExitCode);
        }
    }

private:
    // The run's completion port, and its job where the system gives one (without it the run has
    // no tree of its own).
    Status SetUpWatch(const std::string& program) {
        Watch& w = watch_;
        w = Watch{};
        w.calls = &calls_;
        w.port.reset(calls_.createIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1));
        if (!w.port) return LastErrorStatus("Cannot run " + program);
        w.job.reset(calls_.createJobObject(nullptr, nullptr));
        if (w.job) {
            JOBOBJECT_ASSOCIATE_COMPLETION_PORT association{};
            association.CompletionKey = reinterpret_cast<void*>(kKeyJob);
            association.CompletionPort = w.port.get();
            if (!calls_.setInformationJobObject(w.job.get(), JobObjectAssociateCompletionPortInformation,
                                                &association, sizeof association)) {
                w.job.reset();
            }
        }
        if (w.job) {
            // A process of the run that meets an exception it does not handle ends with the
            // exception's code, without a debugger or an error report holding it. Refused, the
            // crash handler it starts is still noticed and answered.
            JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
            limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION;
            calls_.setInformationJobObject(w.job.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits);
        }
        return Status::Ok();
    }

    // Creates the batch's process suspended and hidden; false with the system's error.
    bool CreateSuspended(const std::string& program, const std::string& workingFolder, PROCESS_INFORMATION& pi) {
        // Quoted, so that "C:\Game Dir\x.bat" cannot start "C:\Game.exe". The 8-bit call takes
        // the code page's spelling of the paths (by short names where it has to).
        std::string commandLine = "\"" + AnsiPath(program).value_or(program) + "\"";
        const std::string folder = AnsiPath(workingFolder).value_or(workingFolder);
        STARTUPINFOA si{};
        si.cb = sizeof si;
        si.dwFlags = STARTF_USESHOWWINDOW | STARTF_USEPOSITION | STARTF_USESIZE;
        si.wShowWindow = SW_HIDE;  // position and size stay 0
        // No console at all: the script never writes into a console the tool was started from,
        // and no console host joins the run's children. Suspended until it belongs to the job.
        const DWORD flags = NORMAL_PRIORITY_CLASS | DETACHED_PROCESS | CREATE_SUSPENDED;
        auto create = [&] {
            return calls_.createProcess(nullptr, &commandLine[0], nullptr, nullptr, FALSE, flags, nullptr,
                                        folder.empty() ? nullptr : folder.c_str(), &si, &pi) != FALSE;
        };
        // The error mode is inherited (no CREATE_DEFAULT_ERROR_MODE): the game and all it starts
        // show no box for a crash or a missing disk, a box nobody at an unattended run answers.
        const UINT toolMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
        SetErrorMode(toolMode | SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
        bool started = create();
        // Wine now and then fails a start under load with an internal error that a second try
        // does not meet; one unattended pass should not end a whole benchmark for it.
        if (!started && GetLastError() == ERROR_INTERNAL_ERROR) {
            Sleep(100);
            started = create();
        }
        const DWORD createError = GetLastError();
        SetErrorMode(toolMode);
        SetLastError(createError);
        return started;
    }

    static bool RegisterSinkClass() {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = SinkProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = kSinkClass;
        return RegisterClassExA(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }

    static LRESULT CALLBACK SinkProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == kMsgEnded || msg == kMsgChildEnded) {
            auto* self = reinterpret_cast<WinLauncher*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
            if (self == nullptr) return 0;
            if (msg == kMsgEnded) {
                self->Ended(static_cast<unsigned long>(wParam), lParam);
            } else {
                self->TellEndedChildren(lParam);
            }
            return 0;
        }
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }

    // A run that could not be set going: the suspended process is ended before it ran a line,
    // with the job if it has one, and nothing is left watching.
    Status Abandon(Status why) {
        if (!watch_.job || !calls_.terminateJobObject(watch_.job.get(), kEndedExitCode)) {
            calls_.terminateProcess(process_.get(), kEndedExitCode);
        }
        StopWatching();
        return why;
    }

    // Tells the child-ended handler of the children settled so far, in the order they ended.
    void TellEndedChildren(LPARAM run) {
        if (!running_ || run != runNumber_) return;
        std::vector<std::pair<std::size_t, Child>> ended;
        {
            ScopedLock hold(ended_.lock);
            ended.swap(ended_.children);
        }
        // A copy: the handler may replace itself.
        const ChildEndedHandler handler = onChildEnded_;
        if (!handler) return;
        for (const auto& [place, child] : ended) handler(place, child);
    }

    void Ended(unsigned long exitCode, LPARAM run) {
        if (!running_ || run != runNumber_) return;
        WaitForSingleObject(waiter_.get(), INFINITE);  // it has posted and is returning
        TellEndedChildren(run);  // whatever the watcher settled last
        children_ = watch_.children;
        childrenKnown_ = static_cast<bool>(watch_.job);
        failure_ = watch_.failure;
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
            calls_.postQueuedCompletionStatus(watch_.port.get(), 0, kKeyStop, nullptr);
            WaitForSingleObject(waiter_.get(), INFINITE);
            waiter_.reset();
        }
        {
            ScopedLock hold(ended_.lock);
            ended_.children.clear();  // of a run nobody listens to any more
        }
        // Closing the job without the kill-on-close limit leaves its processes running.
        watch_.job.reset();
        watch_.port.reset();
        process_.reset();
        running_ = false;
    }

    const LauncherCalls calls_;
    UniqueHandle process_;
    UniqueHandle waiter_;
    ScopedWindow sink_;  // message-only, on the thread of the first run
    Watch watch_;
    EndedQueue ended_;
    unsigned long long limitMs_ = 0;
    std::string watchedFile_;
    std::vector<Child> children_;
    bool childrenKnown_ = false;
    std::string failure_;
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

std::unique_ptr<ProcessLauncher> CreateProcessLauncher() { return CreateProcessLauncher(LauncherCalls{}); }

std::unique_ptr<ProcessLauncher> CreateProcessLauncher(const LauncherCalls& calls) {
    return std::make_unique<WinLauncher>(calls);
}

}  // namespace fw::sys
