#include "sys/Status.h"

#include <windows.h>

#include "sys/CodePages.h"

namespace fw::sys {

std::string SystemErrorText(unsigned long code) {
    // Wide, and so UTF-8 as the paths in the messages it ends are.
    wchar_t* buffer = nullptr;
    DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string text;
    if (n != 0 && buffer != nullptr) {
        text = WideToUtf8(std::wstring_view(buffer, n));
    }
    if (buffer != nullptr) {
        LocalFree(buffer);
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    if (text.empty()) {
        text = "System error " + std::to_string(code);
    }
    return text;
}

bool LastErrorIsHeld() {
    const DWORD code = GetLastError();
    return code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION;
}

Status LastErrorStatus(const std::string& what) {
    const bool held = LastErrorIsHeld();
    DWORD code = GetLastError();
    Status s = Status::Failed(what + ": " + SystemErrorText(code));
    if (held) s.MarkHeld();
    return s;
}

}  // namespace fw::sys
