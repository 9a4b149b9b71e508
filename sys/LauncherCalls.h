// The system calls the process launcher makes, as one table of function pointers. The launcher
// uses the real ones; tests replace single entries to reach the paths taken when a call fails.
#pragma once

#include <windows.h>
#include <tlhelp32.h>

namespace fw::sys {

struct LauncherCalls {
    decltype(&::CreateIoCompletionPort) createIoCompletionPort = ::CreateIoCompletionPort;
    decltype(&::GetQueuedCompletionStatus) getQueuedCompletionStatus = ::GetQueuedCompletionStatus;
    decltype(&::PostQueuedCompletionStatus) postQueuedCompletionStatus = ::PostQueuedCompletionStatus;
    decltype(&::CreateJobObjectA) createJobObject = ::CreateJobObjectA;
    decltype(&::SetInformationJobObject) setInformationJobObject = ::SetInformationJobObject;
    decltype(&::AssignProcessToJobObject) assignProcessToJobObject = ::AssignProcessToJobObject;
    decltype(&::TerminateJobObject) terminateJobObject = ::TerminateJobObject;
    decltype(&::CreateProcessA) createProcess = ::CreateProcessA;
    decltype(&::ResumeThread) resumeThread = ::ResumeThread;
    decltype(&::OpenProcess) openProcess = ::OpenProcess;
    decltype(&::TerminateProcess) terminateProcess = ::TerminateProcess;
    decltype(&::GetExitCodeProcess) getExitCodeProcess = ::GetExitCodeProcess;
    decltype(&::CreateThread) createThread = ::CreateThread;
    decltype(&::RegisterWaitForSingleObject) registerWaitForSingleObject = ::RegisterWaitForSingleObject;
    decltype(&::CreateToolhelp32Snapshot) createToolhelp32Snapshot = ::CreateToolhelp32Snapshot;
};

}  // namespace fw::sys
