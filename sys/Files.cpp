#include "sys/Files.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "sys/CodePages.h"
#include "sys/Handle.h"
#include "sys/Paths.h"

namespace fw::sys {

namespace {

// Windows opens a path of MAX_PATH characters or more only in its long form, unless long paths
// are turned on (Windows 10 1607 and later, with the manifest's longPathAware).
size_t LongestPath() {
    static const size_t longest = [] {
        using AreEnabled = BOOLEAN(NTAPI*)();
        HMODULE ntdll = GetModuleHandleA("ntdll.dll");
        auto enabled = ntdll == nullptr ? nullptr
                                        : reinterpret_cast<AreEnabled>(
                                              reinterpret_cast<void (*)()>(GetProcAddress(ntdll, "RtlAreLongPathsEnabled")));
        return enabled != nullptr && enabled() ? size_t{32767} : size_t{MAX_PATH - 1};
    }();
    return longest;
}

// A file another program holds (a virus scanner checking what was just written, say) is
// usually free again a moment later: tried again for about a second before giving up.
constexpr int kHeldRetries = 10;
constexpr DWORD kHeldRetryMilliseconds = 100;

template <class Call>
bool RetriedWhileHeld(Call call) {
    for (int attempt = 0;; ++attempt) {
        if (call()) return true;
        if (!LastErrorIsHeld() || attempt >= kHeldRetries) return false;
        Sleep(kHeldRetryMilliseconds);
    }
}

// Whether another program has the file open without letting it be replaced: Windows then
// refuses a move over it as access denied.
bool HeldByAnother(const std::wstring& path) {
    HANDLE h = CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        CloseHandle(h);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

// The temporary file beside a path near the limit needs the long form ("\\?\C:\...").
std::wstring WideForCall(const std::string& path) {
    std::wstring wide = WidePath(path);
    if (wide.size() >= MAX_PATH && wide.size() > 2 && wide[1] == L':') wide = L"\\\\?\\" + wide;
    return wide;
}

}  // namespace

std::string TooLongText(const std::string& path) {
    return "too long (" + std::to_string(WidePath(path).size()) + " characters; Windows takes at most " +
           std::to_string(LongestPath()) + ")";
}

bool IsTooLong(const std::string& path) { return WidePath(path).size() > LongestPath(); }

bool FileExists(const std::string& path) {
    DWORD a = GetFileAttributesW(WidePath(path).c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool DirectoryExists(const std::string& path) {
    DWORD a = GetFileAttributesW(WidePath(path).c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

Status RemoveFile(const std::string& path) {
    if (!DeleteFileW(WidePath(path).c_str())) {
        return LastErrorStatus("Cannot delete " + path);
    }
    return Status::Ok();
}

std::string FirstUnusedPath(const std::string& folder, const std::function<std::string(int copy)>& nameOf,
                            const std::function<std::vector<std::string>(const std::string& path)>& siblings) {
    constexpr int kMaxCopies = 1000;
    auto used = [](const std::string& path) { return FileExists(path) || DirectoryExists(path); };
    for (int copy = 1; copy <= kMaxCopies; ++copy) {
        // `folder` is joined as it stands, so it must already end in a separator.
        const std::string path = folder + nameOf(copy);
        bool taken = used(path);
        if (siblings) {
            for (const std::string& sibling : siblings(path)) taken = taken || used(sibling);
        }
        if (!taken) return path;
    }
    return std::string();
}

Status CopyFileReplacing(const std::string& from, const std::string& to) {
    for (const std::string* path : {&from, &to}) {
        if (IsTooLong(*path)) return Status::Failed("Cannot copy " + *path + ": the path is " + TooLongText(*path));
    }
    const std::wstring source = WidePath(from);
    const std::wstring target = WidePath(to);
    if (!RetriedWhileHeld([&] { return CopyFileW(source.c_str(), target.c_str(), FALSE) != FALSE; })) {
        return LastErrorStatus("Cannot copy " + from + " to " + to);
    }
    return Status::Ok();
}

namespace {

UniqueHandle OpenForReading(const std::string& path) {
    // Shared for writing and deletion too: the game may still hold its log open.
    const std::wstring wide = WidePath(path);
    HANDLE h = INVALID_HANDLE_VALUE;
    RetriedWhileHeld([&] {
        h = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        return h != INVALID_HANDLE_VALUE;
    });
    return UniqueHandle(h);
}

}  // namespace

Status ReadWholeFile(const std::string& path, std::string& bytes) {
    return ReadFileFrom(path, 0, UINT64_MAX, bytes);
}

Status ReadFileFrom(const std::string& path, std::uint64_t offset, std::uint64_t limit, std::string& bytes,
                    bool* tooLarge) {
    bytes.clear();
    if (tooLarge != nullptr) *tooLarge = false;
    if (IsTooLong(path)) return Status::Failed("Cannot read " + path + ": the path is " + TooLongText(path));
    UniqueHandle file = OpenForReading(path);
    if (!file) return LastErrorStatus("Cannot read " + path);
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size)) return LastErrorStatus("Cannot read " + path);
    const std::uint64_t total = static_cast<std::uint64_t>(size.QuadPart);
    const std::uint64_t wanted = total > offset ? total - offset : 0;
    if (wanted > limit) {
        if (tooLarge != nullptr) *tooLarge = true;
        return Status::Failed("Cannot read " + path + ": it holds " + std::to_string(wanted) +
                              " bytes, more than the " + std::to_string(limit) + " it may hold");
    }
    if (wanted > static_cast<std::uint64_t>(SIZE_MAX / 2)) {
        return Status::Failed("Cannot read " + path + ": it is too large for this program's memory");
    }
    LARGE_INTEGER start{};
    start.QuadPart = static_cast<LONGLONG>(offset);
    if (wanted > 0 && !SetFilePointerEx(file.get(), start, nullptr, FILE_BEGIN)) {
        return LastErrorStatus("Cannot read " + path);
    }
    try {
        bytes.resize(static_cast<size_t>(wanted));
    } catch (const std::bad_alloc&) {
        bytes = std::string();
        return Status::Failed("Cannot read " + path + ": there is not enough memory for its " +
                              std::to_string(wanted) + " bytes");
    }
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 24));
        DWORD got = 0;
        if (!ReadFile(file.get(), &bytes[done], chunk, &got, nullptr)) {
            Status s = LastErrorStatus("Cannot read " + path);
            bytes = std::string();
            return s;
        }
        if (got == 0) {
            break;
        }
        done += got;
    }
    bytes.resize(done);
    return Status::Ok();
}

std::optional<std::uint64_t> FileSize(const std::string& path) {
    UniqueHandle file = OpenForReading(path);
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.get(), &size)) return std::nullopt;
    return static_cast<std::uint64_t>(size.QuadPart);
}

Status WriteFileReplacing(const std::string& path, const std::string& bytes) {
    // Replacing by a move would pass over the read-only mark (Wine allows it), so refuse here
    // as Windows does.
    DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
        !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return LastErrorStatus("Cannot write " + path);
    }
    if (IsTooLong(path)) return Status::Failed("Cannot write " + path + ": the path is " + TooLongText(path));
    const std::string temp = path + ".fwtmp";
    {
        UniqueHandle file(CreateFileW(WideForCall(temp).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) {
            return LastErrorStatus("Cannot write " + path);
        }
        size_t done = 0;
        while (done < bytes.size()) {
            DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 24));
            DWORD put = 0;
            if (!WriteFile(file.get(), bytes.data() + done, chunk, &put, nullptr) || put == 0) {
                Status s = LastErrorStatus("Cannot write " + path);
                file.reset();
                DeleteFileW(WideForCall(temp).c_str());
                return s;
            }
            done += put;
        }
        if (!FlushFileBuffers(file.get())) {
            Status s = LastErrorStatus("Cannot write " + path);
            file.reset();
            DeleteFileW(WideForCall(temp).c_str());
            return s;
        }
    }
    const std::wstring from = WideForCall(temp);
    const std::wstring to = WidePath(path);
    if (!RetriedWhileHeld([&] {
            if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
            if (GetLastError() == ERROR_ACCESS_DENIED && HeldByAnother(to)) SetLastError(ERROR_SHARING_VIOLATION);
            return false;
        })) {
        Status s = LastErrorStatus("Cannot write " + path);
        DeleteFileW(WideForCall(temp).c_str());
        return s;
    }
    return Status::Ok();
}

std::string FullPath(const std::string& path) {
    const std::wstring wide = WidePath(path);
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD n = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
        if (n == 0) return path;
        if (n < buffer.size()) return WideToUtf8(std::wstring_view(buffer.data(), n));
        buffer.resize(n);
    }
}

std::string ExecutableFolder() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) {
            return std::string();
        }
        if (n < buffer.size()) {
            std::wstring path(buffer.data(), n);
            // Wine names a program started from outside every drive "unix\..."; the path only
            // opens in its long form.
            if (path.compare(0, 5, L"unix\\") == 0) path = L"\\\\?\\" + path;
            size_t slash = path.find_last_of(L"\\/");
            return slash == std::wstring::npos ? std::string() : WideToUtf8(path.substr(0, slash + 1));
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::string TempFolder() {
    wchar_t buffer[MAX_PATH + 1];
    DWORD n = GetTempPathW(MAX_PATH + 1, buffer);
    if (n == 0 || n > MAX_PATH + 1) {
        return std::string();
    }
    std::string path = WideToUtf8(std::wstring_view(buffer, n));
    if (path.back() != '\\') path += '\\';
    return path;
}

}  // namespace fw::sys
