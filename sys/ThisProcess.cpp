/*
 * Three independent queries of the Windows API that share no state; a name that cannot be had
 * comes back as an empty string.
 */
#include "sys/ThisProcess.h"

#include <windows.h>

namespace fw::sys {

std::string ProgramFileName() {
    char path[MAX_PATH + 1] = {};
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // A count equal to the buffer size means a truncated path, so it is given up rather than
    // returned cut.
    if (n == 0 || n >= MAX_PATH) return std::string();
    const std::string full(path, n);
    const size_t slash = full.find_last_of("\\/");
    return slash == std::string::npos ? full : full.substr(slash + 1);
}

unsigned long ProcessId() { return GetCurrentProcessId(); }

std::string MachineName() {
    char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = sizeof name;
    return GetComputerNameA(name, &size) ? std::string(name, size) : std::string();
}

}  // namespace fw::sys
