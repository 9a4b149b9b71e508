// Share modes do the holding: the holder opens the file for writing and lets others only read
// it, so a second opener for writing is refused with a sharing violation; delete-on-close removes
// it when the holder's handle goes, which the system does for a process that dies. A file left
// by a holder whose machine went down is not open: the next holder takes it and writes over it.
#include "sys/FileHold.h"

#include <windows.h>

#include "sys/Paths.h"

namespace fw::sys {

namespace {

// A hold just let go stays "delete pending" while a reader still has it open: asked again soon.
constexpr int kPendingTries = 10;
constexpr DWORD kPendingPauseMs = 20;

std::string ReadAllOf(HANDLE file) {
    std::string text;
    char buffer[512];
    DWORD got = 0;
    while (text.size() < 4096 && ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
    return text;
}

// The holder's text, read while it holds the file; empty when it cannot be read.
std::string HolderText(const std::string& path) {
    HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::string();
    std::string text = ReadAllOf(file);
    CloseHandle(file);
    return text;
}

}  // namespace

FileHold::Attempt FileHold::Take(const std::string& path, const std::string& text) {
    Attempt attempt;
    for (int tries = 0;; ++tries) {
        HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            DWORD put = 0;
            SetEndOfFile(file);  // an earlier holder's text, left where its machine went down
            // Not flushed: readers on this machine read the system's cache, and a file server
            // has the text once the write returns.
            const bool written = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &put, nullptr) &&
                                 put == text.size();
            if (!written) {
                attempt.failure = LastErrorStatus("Cannot write " + path);
                CloseHandle(file);
                return attempt;
            }
            attempt.outcome = Outcome::Taken;
            attempt.hold.reset(new FileHold(file, path));
            return attempt;
        }
        const DWORD error = GetLastError();
        if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) {
            attempt.outcome = Outcome::HeldElsewhere;
            attempt.holderText = HolderText(path);
            return attempt;
        }
        if (error == ERROR_ACCESS_DENIED && tries < kPendingTries) {
            Sleep(kPendingPauseMs);
            continue;
        }
        SetLastError(error);
        attempt.failure = LastErrorStatus("Cannot create " + path);
        return attempt;
    }
}

FileHold::~FileHold() { CloseHandle(static_cast<HANDLE>(handle_)); }

}  // namespace fw::sys
