// The launcher when a system call it makes fails: each failing call in a table of its own, with
// what the caller is told (the refused start's text, or why the run was ended) and that no
// process of the run is left behind or left suspended.
#include <windows.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/LateWaits.h"
#include "support/LostJobMessages.h"
#include "support/TestSupport.h"
#include "sys/Files.h"
#include "sys/Handle.h"
#include "sys/LauncherCalls.h"
#include "sys/MessageLoop.h"
#include "sys/ProcessLauncher.h"
#include "sys/Status.h"

namespace fw::sys {
namespace {

constexpr DWORD kRefused = ERROR_ACCESS_DENIED;
constexpr unsigned long kCmdCouldNotStart = 9009;  // cmd's exit code when a line's program does not start

HANDLE WINAPI NoPort(HANDLE, HANDLE, ULONG_PTR, DWORD) {
    SetLastError(kRefused);
    return nullptr;
}
HANDLE WINAPI NoJob(LPSECURITY_ATTRIBUTES, LPCSTR) {
    SetLastError(kRefused);
    return nullptr;
}
BOOL WINAPI NotAssigned(HANDLE, HANDLE) {
    SetLastError(kRefused);
    return FALSE;
}
BOOL WINAPI NoProcess(LPCSTR, LPSTR, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES, BOOL, DWORD, LPVOID, LPCSTR,
                      LPSTARTUPINFOA, LPPROCESS_INFORMATION) {
    SetLastError(kRefused);
    return FALSE;
}
HANDLE WINAPI NoThread(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE, LPVOID, DWORD, LPDWORD) {
    SetLastError(kRefused);
    return nullptr;
}
BOOL WINAPI NoWait(PHANDLE, HANDLE, WAITORTIMERCALLBACK, PVOID, ULONG, ULONG) {
    SetLastError(kRefused);
    return FALSE;
}
DWORD WINAPI NotResumed(HANDLE) {
    SetLastError(kRefused);
    return static_cast<DWORD>(-1);
}
BOOL WINAPI JobNotEnded(HANDLE, UINT) {
    SetLastError(kRefused);
    return FALSE;
}
BOOL WINAPI NoExitCode(HANDLE, LPDWORD) {
    SetLastError(kRefused);
    return FALSE;
}
// The port answers until the watcher first sleeps with a time limit set, then is lost.
BOOL WINAPI PortLost(HANDLE port, LPDWORD bytes, PULONG_PTR key, LPOVERLAPPED* overlapped, DWORD ms) {
    const BOOL got = ::GetQueuedCompletionStatus(port, bytes, key, overlapped, ms);
    if (!got && *overlapped == nullptr && GetLastError() == WAIT_TIMEOUT) SetLastError(ERROR_INVALID_HANDLE);
    return got;
}

// Processes of the system with this file name.
int Running(const std::string& name) {
    int count = 0;
    UniqueHandle snap(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snap.get(), &entry); more; more = Process32Next(snap.get(), &entry)) {
        if (lstrcmpiA(entry.szExeFile, name.c_str()) == 0) ++count;
    }
    return count;
}

TEST(LauncherFaults, AFailedSystemCallRefusesTheStartOrEndsTheRunWithItsReason) {
    test::TempDir dir;
    const std::string folder = dir / "System\\";
    test::MakeDirs(folder);
    const std::string probe = folder + "faultprobe.exe";
    ASSERT_TRUE(CopyFileReplacing(ExecutableFolder() + "sys_launch_probe.exe", probe));
    const std::string batch = folder + "pass.bat";
    const std::string refused = SystemErrorText(kRefused);

    struct Row {
        const char* name;
        std::function<void(LauncherCalls&)> fail;
        std::string probeArgs;                 // of the batch's one line
        std::string refusedWith{};             // the start's text; empty: it starts
        std::string endedWith{};               // why the run was ended early; empty: it ran its course
        bool endRun = false;                   // ended by the caller after a second
        unsigned long exitCode = 0;            // delivered with the end
        bool childrenKnown = true;             // the run had a tree of its own
        std::optional<std::uint32_t> childExit = 0;
        unsigned long long limitMs = 0;        // each child's
    };
    const Row rows[] = {
        {"no completion port", [](LauncherCalls& c) { c.createIoCompletionPort = NoPort; }, "0",
         "Cannot run " + batch + ": " + refused},
        {"no process", [](LauncherCalls& c) { c.createProcess = NoProcess; }, "0", "Cannot run " + batch + ": " + refused},
        {"no watcher thread", [](LauncherCalls& c) { c.createThread = NoThread; }, "0",
         "Cannot run " + batch + ": its end cannot be waited for: " + refused},
        {"no wait for the end", [](LauncherCalls& c) { c.registerWaitForSingleObject = NoWait; }, "0",
         "Cannot run " + batch + ": its end cannot be waited for: " + refused},
        {"not resumed", [](LauncherCalls& c) { c.resumeThread = NotResumed; }, "0",
         "Cannot run " + batch + ": it was created but could not be started: " + refused},
        // No tree of its own: the run goes on without a time limit or children.
        {"no job", [](LauncherCalls& c) { c.createJobObject = NoJob; }, "3", "", "", false, 3, false},
        {"not in the job", [](LauncherCalls& c) { c.assignProcessToJobObject = NotAssigned; }, "3", "", "", false, 3,
         false},
        {"the port lost during the run", [](LauncherCalls& c) { c.getQueuedCompletionStatus = PortLost; }, "0 60000",
         "", "The game run was ended: its processes could no longer be watched: " + SystemErrorText(ERROR_INVALID_HANDLE),
         false, 1460, true, std::nullopt, 500},
        {"the job not ended", [](LauncherCalls& c) { c.terminateJobObject = JobNotEnded; }, "0 60000", "", "", true,
         1460, true, std::nullopt},
        {"no exit code", [](LauncherCalls& c) { c.getExitCodeProcess = NoExitCode; }, "3", "", "", false, 0xFFFFFFFFul,
         true, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DeleteFileA((probe + ".txt").c_str());
        test::WriteBytes(batch, "@\"" + probe + "\" " + row.probeArgs + "\r\n");
        LauncherCalls calls;
        row.fail(calls);
        std::unique_ptr<ProcessLauncher> launcher;
        std::vector<unsigned long> ends;
        auto start = [&] {
            launcher = CreateProcessLauncher(calls);
            launcher->SetChildTimeLimit(row.limitMs);
            ends.clear();
            launcher->SetOnTerminate([&](unsigned long code) { ends.push_back(code); });
            return launcher->Run(batch, folder);
        };

        Status started = start();
        if (!row.refusedWith.empty()) {
            EXPECT_FALSE(started);
            EXPECT_EQ(started.message(), row.refusedWith);
            EXPECT_FALSE(launcher->Running());
            PumpMessagesUntil([] { return false; }, 1000);
            EXPECT_TRUE(ends.empty());
            EXPECT_EQ(Running("faultprobe.exe"), 0) << "nothing left suspended";
            EXPECT_FALSE(test::Exists(probe + ".txt")) << "the batch never ran";
            continue;
        }
        ASSERT_TRUE(started) << started.message();
        if (row.endRun) {
            PumpMessagesUntil([] { return false; }, 1000);
            launcher->EndRun();
        }
        ASSERT_TRUE(PumpMessagesUntil([&] { return !ends.empty(); }, 15000)) << "the end is delivered";
        if (ends[0] == kCmdCouldNotStart && !row.endRun) {
            // Wine's cmd now and then fails to start a program under load and ends with its
            // "cannot run" code: the system's hiccup, not the launcher's, so the row runs again.
            ASSERT_TRUE(PumpMessagesUntil([] { return Running("faultprobe.exe") == 0; }, 5000));
            DeleteFileA((probe + ".txt").c_str());
            started = start();
            ASSERT_TRUE(started) << started.message();
            ASSERT_TRUE(PumpMessagesUntil([&] { return !ends.empty(); }, 15000)) << "the end is delivered";
        }
        EXPECT_EQ(ends[0], row.exitCode);
        EXPECT_EQ(launcher->RunFailure(), row.endedWith);
        EXPECT_FALSE(launcher->Running());
        const std::vector<ProcessLauncher::Child> children = launcher->Children();
        if (row.childrenKnown) {
            ASSERT_EQ(children.size(), 1u);
            EXPECT_EQ(children[0].exitCode, row.childExit);
            EXPECT_FALSE(children[0].crashed);
        } else {
            EXPECT_TRUE(children.empty());
        }
        EXPECT_TRUE(PumpMessagesUntil([] { return Running("faultprobe.exe") == 0; }, 5000)) << "nothing left running";
    }
}

// A folder of its own with a copy of the probe that appends to a watched log, and where a batch
// of its lines goes.
struct AppenderFolder {
    test::TempDir dir;
    std::string folder = dir / "System\\";
    std::string probe = folder + "appender.exe";
    std::string log = folder + "watched.log";
    std::string batch = folder + "pass.bat";
    bool ready = false;
    AppenderFolder() {
        test::MakeDirs(folder);
        ready = static_cast<bool>(CopyFileReplacing(ExecutableFolder() + "sys_launch_probe_gui.exe", probe));
    }
};

// Each child is known by the process that ran, whichever of the job's messages are lost: its
// exit code, its own part of the watched file and what it was asked to run. A line whose program
// cannot be started has no child, and the others keep their places.
TEST(LauncherFaults, LostJobMessagesLoseOrMoveNoChild) {
    const AppenderFolder f;
    ASSERT_TRUE(f.ready);
    const std::string& folder = f.folder;
    const std::string& probe = f.probe;
    const std::string& log = f.log;
    const std::string& batch = f.batch;
    // Line 2 names a program that is not there: cmd says so and goes on.
    const std::string lines = std::string("@\"") + probe + "\" append \"" + log + "\" line-0 10 400\r\n" +
                              "@\"" + folder + "missing.exe\" line-1\r\n" +
                              "@\"" + probe + "\" append \"" + log + "\" line-2 12 400\r\n" +
                              "@\"" + probe + "\" append \"" + log + "\" line-3 13 400\r\n";
    test::WriteBytes(batch, lines);

    struct Row {
        const char* name;
        unsigned lost;
    };
    const Row rows[] = {
        {"none lost", 0},
        {"every start message lost", 1u << JOB_OBJECT_MSG_NEW_PROCESS},
        {"every end message lost", (1u << JOB_OBJECT_MSG_EXIT_PROCESS) | (1u << JOB_OBJECT_MSG_ABNORMAL_EXIT_PROCESS)},
        {"all of them lost", (1u << JOB_OBJECT_MSG_NEW_PROCESS) | (1u << JOB_OBJECT_MSG_EXIT_PROCESS) |
                                 (1u << JOB_OBJECT_MSG_ABNORMAL_EXIT_PROCESS)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DeleteFileA(log.c_str());
        test::lostJobMessages = row.lost;
        LauncherCalls calls;
        calls.getQueuedCompletionStatus = test::LosingJobMessages;
        std::unique_ptr<ProcessLauncher> launcher = CreateProcessLauncher(calls);
        launcher->SetWatchedFile(log);
        launcher->SetChildTimeLimit(30000);
        std::vector<std::size_t> told;
        bool ended = false;
        launcher->SetOnChildEnded([&](std::size_t index, const ProcessLauncher::Child&) { told.push_back(index); });
        launcher->SetOnTerminate([&](unsigned long) { ended = true; });
        ASSERT_TRUE(launcher->Run(batch, folder));
        ASSERT_TRUE(PumpMessagesUntil([&] { return ended; }, 20000)) << "the end is delivered";

        const std::string text = test::ReadBytes(log);
        EXPECT_EQ(text, "line-0\r\nline-2\r\nline-3\r\n");
        const std::vector<ProcessLauncher::Child> children = launcher->Children();
        std::string seen;
        for (const ProcessLauncher::Child& c : children) seen += "\n  " + c.commandLine;
        ASSERT_EQ(children.size(), 3u) << seen;
        EXPECT_EQ(told, (std::vector<std::size_t>{0, 1, 2}));
        const char* const names[] = {"line-0", "line-2", "line-3"};
        const std::uint32_t codes[] = {10, 12, 13};
        for (size_t i = 0; i < children.size(); ++i) {
            SCOPED_TRACE(i);
            const ProcessLauncher::Child& c = children[i];
            EXPECT_EQ(c.exitCode, std::optional<std::uint32_t>(codes[i]));
            EXPECT_FALSE(c.endedAtLimit);
            EXPECT_FALSE(c.crashed);
            EXPECT_NE(c.commandLine.find(names[i]), std::string::npos) << c.commandLine;
            ASSERT_LE(c.fileSizeAtStart, c.fileSizeAtEnd);
            ASSERT_LE(c.fileSizeAtEnd, text.size());
            EXPECT_EQ(text.substr(static_cast<size_t>(c.fileSizeAtStart),
                                  static_cast<size_t>(c.fileSizeAtEnd - c.fileSizeAtStart)),
                      std::string(names[i]) + "\r\n");
        }
    }
    test::lostJobMessages = 0;
}

// Runs the folder's batch with every job message of a process's end lost, so that only the
// children's own waits (made by `wait`) tell of each end; the run's children at its end.
void RunHearingEndsOnlyByWaits(const AppenderFolder& f, decltype(LauncherCalls::registerWaitForSingleObject) wait,
                               std::vector<ProcessLauncher::Child>& children) {
    test::lostJobMessages = (1u << JOB_OBJECT_MSG_EXIT_PROCESS) | (1u << JOB_OBJECT_MSG_ABNORMAL_EXIT_PROCESS);
    LauncherCalls calls;
    calls.getQueuedCompletionStatus = test::LosingJobMessages;
    calls.registerWaitForSingleObject = wait;
    std::unique_ptr<ProcessLauncher> launcher = CreateProcessLauncher(calls);
    launcher->SetWatchedFile(f.log);
    bool ended = false;
    launcher->SetOnTerminate([&](unsigned long) { ended = true; });
    const bool started = static_cast<bool>(launcher->Run(f.batch, f.folder));
    const bool endHeard = started && PumpMessagesUntil([&] { return ended; }, 30000);
    test::lostJobMessages = 0;
    ASSERT_TRUE(started);
    ASSERT_TRUE(endHeard);
    children = launcher->Children();
}

// Quick children, each of whose ends is heard of long after the batch started the next (and that
// one wrote): the parts of the watched file they cannot be told apart by are marked as such.
TEST(LauncherFaults, AChildsEndHeardOfLateMarksThePartsItCannotTellApart) {
    const AppenderFolder f;
    ASSERT_TRUE(f.ready);
    std::string lines;
    for (int i = 0; i < 3; ++i) lines += "@\"" + f.probe + "\" append \"" + f.log + "\" line-" + std::to_string(i) + "\r\n";
    test::WriteBytes(f.batch, lines);
    // Only the children's own (late) waits tell of each end.
    std::vector<ProcessLauncher::Child> children;
    ASSERT_NO_FATAL_FAILURE(RunHearingEndsOnlyByWaits(f, test::LateWait, children));

    ASSERT_EQ(test::ReadBytes(f.log), "line-0\r\nline-1\r\nline-2\r\n");
    ASSERT_EQ(children.size(), 3u);
    for (const ProcessLauncher::Child& c : children) EXPECT_TRUE(c.partUncertain) << c.commandLine;
}

// The first child's end heard of late, while the second runs: the write times (the prefix's file
// system keeps them to the moment) tell where the first part ends, and nothing is uncertain.
int waitsAsked = 0;  // by the run under test
BOOL WINAPI FirstChildsWaitLate(PHANDLE wait, HANDLE object, WAITORTIMERCALLBACK callback, PVOID context, ULONG ms,
                                ULONG flags) {
    // The batch's own wait comes first, then one for each child.
    if (++waitsAsked == 2) return test::LateWait(wait, object, callback, context, ms, flags);
    return RegisterWaitForSingleObject(wait, object, callback, context, ms, flags);
}

TEST(LauncherFaults, AnEndHeardOfLateIsPlacedByWhenTheNextChildWrote) {
    struct Part {
        std::uint64_t start;
        std::uint64_t end;
        bool nextBegan;
    };
    struct Case {
        const char* name;
        std::vector<std::string> lines;  // of the batch, after the probe's name
        std::vector<Part> parts;
    };
    const std::string late = std::to_string(test::kLateWaitMs + 1500);
    const Case cases[] = {
        // The second wrote before the first's end was heard of, the fourth after (the third writes
        // nothing and outlasts it): the first part ends with the second's start.
        {"the next child wrote first",
         {"append \"LOG\" line-0", "append \"LOG\" line-1", "0 " + late, "append \"LOG\" line-2"},
         {{0, 16, true}, {0, 16, false}, {16, 16, false}, {16, 24, false}}},
        // The second writes only after: the first part is its own, and the second's starts there
        // though it was heard of before the first's end.
        {"the next child wrote after", {"append \"LOG\" line-0", "append \"LOG\" line-1 0 " + late},
         {{0, 8, false}, {8, 16, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AppenderFolder f;
        ASSERT_TRUE(f.ready);
        std::string batch;
        for (std::string line : c.lines) {
            const size_t log = line.find("LOG");
            if (log != std::string::npos) line.replace(log, 3, f.log);
            batch += "@\"" + f.probe + "\" " + line + "\r\n";
        }
        test::WriteBytes(f.batch, batch);
        waitsAsked = 0;
        std::vector<ProcessLauncher::Child> children;
        ASSERT_NO_FATAL_FAILURE(RunHearingEndsOnlyByWaits(f, FirstChildsWaitLate, children));

        ASSERT_EQ(children.size(), c.parts.size());
        for (size_t i = 0; i < children.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_FALSE(children[i].partUncertain);
            EXPECT_EQ(children[i].nextBeganInPart, c.parts[i].nextBegan);
            EXPECT_EQ(children[i].fileSizeAtStart, c.parts[i].start);
            EXPECT_EQ(children[i].fileSizeAtEnd, c.parts[i].end);
        }
    }
}

// Lets every process the run's batch starts leave the run's job at its start.
BOOL WINAPI LettingChildrenBreakAway(HANDLE job, JOBOBJECTINFOCLASS kind, LPVOID info, DWORD size) {
    if (kind == JobObjectExtendedLimitInformation) {
        static_cast<JOBOBJECT_EXTENDED_LIMIT_INFORMATION*>(info)->BasicLimitInformation.LimitFlags |=
            JOB_OBJECT_LIMIT_SILENT_BREAKAWAY_OK;
    }
    return SetInformationJobObject(job, kind, info, size);
}

// Process ids are taken again: a process that an earlier holder of the batch's id started (a
// system service) names the batch as its parent, yet is none of the run's. Played by a process
// the batch starts outside the run's job, with every job message lost, so that only a look at
// the batch's processes could take it for a child.
TEST(LauncherFaults, AProcessOutsideTheRunIsNoChildThoughItNamesTheBatchAsItsParent) {
    const AppenderFolder f;
    ASSERT_TRUE(f.ready);
    test::WriteBytes(f.batch, "@\"" + f.probe + "\" append \"" + f.log + "\" line-0 10 1500\r\n");
    test::lostJobMessages = (1u << JOB_OBJECT_MSG_NEW_PROCESS) | (1u << JOB_OBJECT_MSG_EXIT_PROCESS) |
                            (1u << JOB_OBJECT_MSG_ABNORMAL_EXIT_PROCESS);
    LauncherCalls calls;
    calls.getQueuedCompletionStatus = test::LosingJobMessages;
    calls.setInformationJobObject = LettingChildrenBreakAway;
    std::unique_ptr<ProcessLauncher> launcher = CreateProcessLauncher(calls);
    launcher->SetWatchedFile(f.log);
    bool ended = false;
    launcher->SetOnTerminate([&](unsigned long) { ended = true; });
    ASSERT_TRUE(launcher->Run(f.batch, f.folder));
    ASSERT_TRUE(PumpMessagesUntil([&] { return ended; }, 20000)) << "the end is delivered";
    test::lostJobMessages = 0;

    EXPECT_EQ(test::ReadBytes(f.log), "line-0\r\n") << "the process ran, outside the run";
    std::string seen;
    for (const ProcessLauncher::Child& c : launcher->Children()) seen += "\n  " + c.commandLine;
    EXPECT_TRUE(launcher->Children().empty()) << seen;
}

}  // namespace
}  // namespace fw::sys
