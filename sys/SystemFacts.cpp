/*
 * Collects facts about the machine into one SystemFacts by way of four readers, which
 * ReadSystemFacts runs one after another on the same object. Each reader sets only its own fields
 * and leaves a field empty when its source fails, so the readers do not depend on each other's
 * results. The sources are registry texts, system calls, and functions looked up by name because
 * some systems lack them. Registry texts and the adapter's name pass through Trimmed, which also
 * turns them into UTF-8.
 */
#include "sys/SystemFacts.h"

#include <windows.h>

#include <vector>

#include "sys/CodePages.h"

namespace fw::sys {

namespace {

// An open registry key, closed with its owner.
class RegistryKey {
public:
    RegistryKey(HKEY root, const wchar_t* path) {
        // A failed open is kept as null, so callers need no check of their own: Text then answers
        // nullopt.
        if (RegOpenKeyExW(root, path, 0, KEY_READ, &key_) != ERROR_SUCCESS) key_ = nullptr;
    }
    ~RegistryKey() {
        if (key_ != nullptr) RegCloseKey(key_);
    }
    // A copy would close the same key a second time.
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    // A text value (REG_SZ) in UTF-8, blanks around it removed; empty when missing or blank.
    std::optional<std::string> Text(const wchar_t* name) const {
        if (key_ == nullptr) return std::nullopt;
        DWORD type = 0;
        DWORD size = 0;
        if (RegQueryValueExW(key_, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ) {
            return std::nullopt;
        }
        std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\0');
        DWORD got = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        // There is no second try: a value that has outgrown the buffer since its size was asked
        // fails here and counts as missing.
        if (RegQueryValueExW(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &got) !=
            ERROR_SUCCESS) {
            return std::nullopt;
        }
        return Trimmed(std::wstring(data.data()));
    }

    // For "  ab " `first` is 2 and `last` is 3, so two characters are kept. A text of blanks only
    // gives nullopt, not an empty string.
    static std::optional<std::string> Trimmed(std::wstring text) {
        const size_t first = text.find_first_not_of(L" \t");
        if (first == std::wstring::npos) return std::nullopt;
        const size_t last = text.find_last_not_of(L" \t");
        return WideToUtf8(text.substr(first, last - first + 1));
    }

private:
    HKEY key_ = nullptr;
};

// Looks only in a module that is already loaded and answers null when the module or the function
// is absent, so test the result before calling it. `Fn` must match the real signature and calling
// convention, which nothing checks.
template <typename Fn>
Fn Export(const wchar_t* module, const char* name) {
    HMODULE m = GetModuleHandleW(module);
    if (m == nullptr) return nullptr;
    // Through the generic function type, which converts to any other without a warning.
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(m, name)));
}

void ReadProcessor(SystemFacts& facts) {
    RegistryKey cpu(HKEY_LOCAL_MACHINE, L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0");
    facts.processor = cpu.Text(L"ProcessorNameString");

    SYSTEM_INFO info{};
    GetSystemInfo(&info);
    if (info.dwNumberOfProcessors > 0) facts.logicalProcessors = static_cast<int>(info.dwNumberOfProcessors);

    // Newer than the first releases of XP: looked up, not imported.
    using LogicalInfoFn = BOOL(WINAPI*)(PSYSTEM_LOGICAL_PROCESSOR_INFORMATION, PDWORD);
    auto logicalInfo = Export<LogicalInfoFn>(L"kernel32.dll", "GetLogicalProcessorInformation");
    if (logicalInfo == nullptr) return;
    DWORD bytes = 0;
    // Without a buffer this call fails as expected, but it writes the size needed into `bytes`.
    logicalInfo(nullptr, &bytes);
    if (bytes == 0) return;
    std::vector<SYSTEM_LOGICAL_PROCESSOR_INFORMATION> entries(bytes / sizeof(SYSTEM_LOGICAL_PROCESSOR_INFORMATION) + 1);
    bytes = static_cast<DWORD>(entries.size() * sizeof(SYSTEM_LOGICAL_PROCESSOR_INFORMATION));
    if (!logicalInfo(entries.data(), &bytes)) return;
    int cores = 0;
    // `bytes` now holds what was really written, which leaves the spare entry out. Each physical
    // core has one such record: 4 cores with two threads each give 4 here, against 8 logical
    // processors.
    for (size_t i = 0; i < bytes / sizeof(SYSTEM_LOGICAL_PROCESSOR_INFORMATION); ++i) {
        if (entries[i].Relationship == RelationProcessorCore) ++cores;
    }
    if (cores > 0) facts.processorCores = cores;
}

void ReadMemory(SystemFacts& facts) {
    MEMORYSTATUSEX status{};
    // The call fails unless the structure's size is filled in first.
    status.dwLength = sizeof status;
    if (GlobalMemoryStatusEx(&status) && status.ullTotalPhys > 0) facts.memoryBytes = status.ullTotalPhys;
}

void ReadWindows(SystemFacts& facts) {
    // GetVersionEx answers with an older version to programs not marked for newer Windows.
    using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
    if (auto rtlGetVersion = Export<RtlGetVersionFn>(L"ntdll.dll", "RtlGetVersion")) {
        OSVERSIONINFOW v{};
        v.dwOSVersionInfoSize = sizeof v;
        // This function returns a status code, where 0 is success, not a BOOL.
        if (rtlGetVersion(&v) == 0) {
            facts.windowsVersion = std::to_string(v.dwMajorVersion) + "." + std::to_string(v.dwMinorVersion);
            facts.windowsBuild = static_cast<int>(v.dwBuildNumber);
            if (v.szCSDVersion[0] != L'\0') facts.servicePack = WideToUtf8(v.szCSDVersion);
        }
    }
    using WineVersionFn = const char*(CDECL*)();
    // Only Wine's ntdll exports this name, so finding it is the test for Wine.
    if (auto wineVersion = Export<WineVersionFn>(L"ntdll.dll", "wine_get_version")) {
        if (const char* text = wineVersion(); text != nullptr && *text != '\0') facts.wineVersion = text;
    }
}

void ReadDisplay(SystemFacts& facts) {
    DISPLAY_DEVICEW device{};
    device.cb = sizeof device;
    // Needed because `device` still holds the last adapter listed when the loop ends without
    // meeting the primary one.
    bool found = false;
    for (DWORD i = 0; EnumDisplayDevicesW(nullptr, i, &device, 0); ++i) {
        if (device.StateFlags & DISPLAY_DEVICE_PRIMARY_DEVICE) {
            found = true;
            break;
        }
        device.cb = sizeof device;
    }
    if (found) {
        facts.displayAdapter = RegistryKey::Trimmed(device.DeviceString);
        // DeviceKey names the adapter's key as "\Registry\Machine\<path below HKLM>".
        const std::wstring key = device.DeviceKey;
        // The prefix is 18 characters long and compared without regard to case; what follows it is
        // the path to open below HKEY_LOCAL_MACHINE. The size test makes sure that something does
        // follow.
        const std::wstring machine = L"\\Registry\\Machine\\";
        if (key.size() > machine.size() && _wcsnicmp(key.c_str(), machine.c_str(), machine.size()) == 0) {
            RegistryKey adapter(HKEY_LOCAL_MACHINE, key.c_str() + machine.size());
            facts.displayDriverVersion = adapter.Text(L"DriverVersion");
        }
    }

    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    if (EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode) && mode.dmPelsWidth > 0 && mode.dmPelsHeight > 0) {
        DisplayMode m;
        m.width = static_cast<int>(mode.dmPelsWidth);
        m.height = static_cast<int>(mode.dmPelsHeight);
        m.bitsPerPixel = static_cast<int>(mode.dmBitsPerPel);
        if (mode.dmDisplayFrequency > 1) m.refreshHz = static_cast<int>(mode.dmDisplayFrequency);
        facts.displayMode = m;
    }
}

}  // namespace

SystemFacts ReadSystemFacts() {
    SystemFacts facts;
    ReadProcessor(facts);
    ReadMemory(facts);
    ReadWindows(facts);
    ReadDisplay(facts);
    return facts;
}

}  // namespace fw::sys
