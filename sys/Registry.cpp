#include "sys/Registry.h"

#include <windows.h>

#include <vector>

#include "sys/CodePages.h"
#include "sys/Handle.h"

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

class WinRegistry : public Registry {
public:
    std::optional<std::string> ReadDefaultValue(RootKey root, const std::string& subKey) override {
        std::string path = subKey;
        while (!path.empty() && path.front() == '\\') path.erase(0, 1);
        UniqueRegKey key;
        if (RegOpenKeyExW(RootHandle(root), TextToWide(path).c_str(), 0, KEY_READ, key.out()) != ERROR_SUCCESS) {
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
        return WideToUtf8(value);
    }
};

}  // namespace

std::unique_ptr<Registry> CreateRegistry() { return std::make_unique<WinRegistry>(); }

}  // namespace fw::sys
