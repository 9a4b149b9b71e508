#include "sys/Registry.h"

#include <windows.h>

#include <vector>

#include "sys/CodePages.h"
#include "sys/Handle.h"
#include "sys/Paths.h"

namespace fw::sys {

namespace {

HKEY RootHandle(RootKey root) {
    switch (root) {
        case RootKey::ClassesRoot: return HKEY_CLASSES_ROOT;
        case RootKey::CurrentUser: return HKEY_CURRENT_USER;
        case RootKey::LocalMachine: return HKEY_LOCAL_MACHINE;
    }
    return HKEY_CURRENT_USER;
}

// A registered command line in the ANSI code page: each quoted or bare part the code page cannot
// spell is taken as a path and spelled by its short names (the blanks after it kept).
std::string CommandToAnsi(const std::wstring& command) {
    std::string out;
    size_t start = 0;
    for (;;) {
        const size_t quote = command.find(L'"', start);
        std::wstring part = command.substr(start, quote == std::wstring::npos ? std::wstring::npos : quote - start);
        bool lossless = true;
        std::string spelled = WideToAnsi(part, &lossless);
        if (!lossless) {
            size_t blanks = 0;
            while (blanks < part.size() && part[part.size() - 1 - blanks] == L' ') ++blanks;
            spelled = AnsiPathOrLossy(std::wstring_view(part).substr(0, part.size() - blanks)) + std::string(blanks, ' ');
        }
        out += spelled;
        if (quote == std::wstring::npos) return out;
        out += '"';
        start = quote + 1;
    }
}

class WinRegistry : public Registry {
public:
    std::optional<std::string> ReadDefaultValue(RootKey root, const std::string& subKey) override {
        std::string path = subKey;
        while (!path.empty() && path.front() == '\\') path.erase(0, 1);
        UniqueRegKey key;
        if (RegOpenKeyExW(RootHandle(root), AnsiToWide(path).c_str(), 0, KEY_READ, key.out()) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        // The value may grow between asking its size and reading it: ask again then.
        DWORD type = 0;
        DWORD size = 0;
        std::vector<wchar_t> data;
        DWORD got = 0;
        for (;;) {
            if (RegQueryValueExW(key.get(), nullptr, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
                return std::nullopt;
            }
            if (type != REG_SZ && type != REG_EXPAND_SZ) return std::nullopt;
            data.assign(size / sizeof(wchar_t) + 1, L'\0');
            got = size;
            LSTATUS read = RegQueryValueExW(key.get(), nullptr, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &got);
            if (read == ERROR_SUCCESS) break;
            if (read != ERROR_MORE_DATA) return std::nullopt;
        }
        std::wstring value(data.data(), got / sizeof(wchar_t));
        while (!value.empty() && value.back() == L'\0') value.pop_back();
        return CommandToAnsi(value);
    }
};

}  // namespace

std::unique_ptr<Registry> CreateRegistry() { return std::make_unique<WinRegistry>(); }

}  // namespace fw::sys
