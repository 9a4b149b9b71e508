/*
 * Starts a program with its output and errors going to two files in a temporary folder, then waits
 * for it and reads the files back. The StartedProgram constructor launches it and keeps the
 * process handle; Wait and Kill each close that handle and set it to null, which is also the state
 * after a failed start. So whichever comes second does nothing, and the destructor kills what was
 * not waited for. RunProgram does both steps at once, and TypedAtCmd goes through it with cmd.exe.
 */
#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <tlhelp32.h>

#include "support/TestSupport.h"
#include "sys/Files.h"
#include "sys/Handle.h"

namespace fw::test {

Finished RunProgram(const ProgramStart& start) { return StartedProgram(start).Wait(); }

StartedProgram::StartedProgram(const ProgramStart& start) : start_(start) {
    const std::string folder = start.workingFolder.empty() ? streams_.Path() : start.workingFolder;
    // Both files are opened inheritable and CreateProcessA is told to inherit, or the child could
    // not write to them. This process's own handles close as the constructor ends; the child keeps
    // its copies.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    auto open = [&](const char* name) {
        return sys::UniqueHandle(CreateFileA((streams_ / name).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                             CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    };
    sys::UniqueHandle out = open("out.txt");
    sys::UniqueHandle err = open("err.txt");
    STARTUPINFOA si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = nullptr;
    si.hStdOutput = out.get();
    si.hStdError = err.get();
    PROCESS_INFORMATION pi{};
    std::string line = start.commandLine;
    auto create = [&] {
        return CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, start.creationFlags, nullptr,
                              folder.c_str(), &si, &pi) != FALSE;
    };
    // On failure process_ stays null: Started() is false and Wait() returns empty texts with exit
    // code 0xFFFFFFFF.
    if (!StartProcess(create, line)) return;
    CloseHandle(pi.hThread);
    process_ = pi.hProcess;
}

StartedProgram::~StartedProgram() {
    if (process_ != nullptr) Kill();
}

bool StartedProgram::Ended() const {
    return process_ == nullptr || WaitForSingleObject(process_, 0) == WAIT_OBJECT_0;
}

Finished StartedProgram::Wait() {
    Finished finished;
    if (process_ == nullptr) return finished;
    if (WaitForSingleObject(process_, start_.timeoutMs) != WAIT_OBJECT_0) {
        // Killed before the results are collected, so a program that hangs still yields exit code
        // 1 and what it had written by then.
        TerminateProcess(process_, 1);
        WaitForSingleObject(process_, 5000);
        ADD_FAILURE() << start_.commandLine << " did not end";
    }
    GetExitCodeProcess(process_, &finished.exitCode);
    CloseHandle(process_);
    process_ = nullptr;
    finished.rawOut = ReadBytes(streams_ / "out.txt");
    finished.rawErr = ReadBytes(streams_ / "err.txt");
    finished.out = CrLfAsLf(finished.rawOut);
    finished.err = CrLfAsLf(finished.rawErr);
    return finished;
}

void StartedProgram::Kill() {
    if (process_ == nullptr) return;
    // Children are found by this id while the process handle is still open, so the id cannot have
    // passed to another process. Direct children are ended, theirs are not.
    const DWORD self = GetProcessId(process_);
    sys::UniqueHandle snap(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snap.get(), &entry); more; more = Process32Next(snap.get(), &entry)) {
        if (entry.th32ParentProcessID != self) continue;
        sys::UniqueHandle child(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, entry.th32ProcessID));
        if (child) TerminateProcess(child.get(), 1);
    }
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, 5000);
    CloseHandle(process_);
    process_ = nullptr;
}

InstalledPrograms::InstalledPrograms() {
    for (const char* name : {"framewright.exe", "framewright.com"}) {
        EXPECT_TRUE(sys::CopyFileReplacing(sys::ExecutableFolder() + name, folder / name).ok()) << name;
    }
}

Finished InstalledPrograms::TypedAtCmd(const std::string& arguments, unsigned timeoutMs) const {
    ProgramStart start;
    // cmd.exe tries the extensions in PATHEXT in order, by default .COM before .EXE, so the bare
    // name runs framewright.com.
    start.commandLine = "cmd.exe /c framewright " + arguments;
    start.workingFolder = folder.Path();
    start.timeoutMs = timeoutMs;
    return RunProgram(start);
}

std::string ProgramPath(const char* name) { return "\"" + sys::ExecutableFolder() + name + "\""; }

std::string QuotedFolder(std::string folder) {
    if (!folder.empty() && folder.back() == '\\') folder.pop_back();
    return "\"" + folder + "\"";
}

}  // namespace fw::test
