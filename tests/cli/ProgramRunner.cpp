#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <windows.h>

#include "support/TestSupport.h"
#include "sys/Files.h"
#include "sys/Handle.h"

namespace fw::test {

Finished RunProgram(const ProgramStart& start) {
    TempDir streams;
    const std::string folder = start.workingFolder.empty() ? streams.Path() : start.workingFolder;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    auto open = [&](const char* name) {
        return sys::UniqueHandle(CreateFileA((streams / name).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                             CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    };
    Finished finished;
    {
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
        if (!StartProcess(create, line)) return finished;
        sys::UniqueHandle process(pi.hProcess);
        sys::UniqueHandle thread(pi.hThread);
        if (WaitForSingleObject(pi.hProcess, start.timeoutMs) != WAIT_OBJECT_0) {
            TerminateProcess(pi.hProcess, 1);
            ADD_FAILURE() << line << " did not end";
        }
        GetExitCodeProcess(pi.hProcess, &finished.exitCode);
    }
    finished.rawOut = ReadBytes(streams / "out.txt");
    finished.rawErr = ReadBytes(streams / "err.txt");
    finished.out = CrLfAsLf(finished.rawOut);
    finished.err = CrLfAsLf(finished.rawErr);
    return finished;
}

InstalledPrograms::InstalledPrograms() {
    for (const char* name : {"framewright.exe", "framewright.com"}) {
        EXPECT_TRUE(sys::CopyFileReplacing(sys::ExecutableFolder() + name, folder / name).ok()) << name;
    }
}

Finished InstalledPrograms::TypedAtCmd(const std::string& arguments, unsigned timeoutMs) const {
    ProgramStart start;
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
