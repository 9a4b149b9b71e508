// The process's environment block names its start-up parameters, which hold the command line.
// Both are read across with ReadProcessMemory; every Windows from XP on (and Wine) lays them out
// as <winternl.h> describes for the reader's own width, and a 32-bit process on 64-bit Windows
// keeps a block of the 64-bit kind as well.
#include "sys/ProcessCommandLine.h"

#include <winternl.h>

#include <vector>

namespace fw::sys {

namespace {

using QueryInformationProcessFn = LONG(WINAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);

QueryInformationProcessFn QueryInformationProcess() {
    static const auto fn = reinterpret_cast<QueryInformationProcessFn>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess")));
    return fn;
}

template <typename T>
bool ReadFrom(HANDLE process, const void* at, T& value) {
    SIZE_T read = 0;
    return at != nullptr && ReadProcessMemory(process, at, &value, sizeof value, &read) && read == sizeof value;
}

}  // namespace

std::optional<std::string> CommandLineOf(HANDLE process) {
    const QueryInformationProcessFn query = QueryInformationProcess();
    if (query == nullptr) return std::nullopt;
    PROCESS_BASIC_INFORMATION basic{};
    ULONG length = 0;
    if (query(process, ProcessBasicInformation, &basic, sizeof basic, &length) < 0) return std::nullopt;
    PEB peb{};
    if (!ReadFrom(process, basic.PebBaseAddress, peb)) return std::nullopt;
    RTL_USER_PROCESS_PARAMETERS parameters{};
    if (!ReadFrom(process, peb.ProcessParameters, parameters)) return std::nullopt;
    const UNICODE_STRING& line = parameters.CommandLine;
    if (line.Buffer == nullptr || line.Length == 0 || line.Length % 2 != 0) return std::nullopt;
    std::vector<wchar_t> wide(line.Length / 2);
    SIZE_T read = 0;
    if (!ReadProcessMemory(process, line.Buffer, wide.data(), line.Length, &read) || read != line.Length) {
        return std::nullopt;
    }
    const int size = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                         nullptr);
    std::string text(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), &text[0], size, nullptr, nullptr);
    return text;
}

}  // namespace fw::sys
