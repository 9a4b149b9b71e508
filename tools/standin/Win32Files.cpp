/*
 * Wraps reading, appending, replacing and path queries of the Win32 API for whole files. The three
 * transfer functions open a handle owned by a local File, which closes it on every return path,
 * and turn a failed open or write into text built from the thread's last error.
 */
#include "Win32Files.h"

#include <windows.h>

namespace fw::standin {

namespace {

std::string LastErrorText() {
    // Has to be read before another API call can overwrite it; in WriteAll the text is built
    // before the caller's File closes its handle.
    DWORD code = GetLastError();
    char* buffer = nullptr;
    // The system allocates the buffer and stores its address through the cast pointer, hence
    // LocalFree below. Inserts are ignored because no arguments are passed for them.
    DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, code, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
    std::string text = n ? std::string(buffer, n) : "error " + std::to_string(code);
    if (buffer) LocalFree(buffer);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text.empty() ? "error " + std::to_string(code) : text;
}

class File {
public:
    explicit File(HANDLE h) : h_(h) {}
    ~File() {
        if (ok()) CloseHandle(h_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    bool ok() const { return h_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return h_; }

private:
    HANDLE h_;
};

std::string WriteAll(const File& file, const std::string& bytes) {
    DWORD put = 0;
    if (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr) || put != bytes.size()) {
        return LastErrorText();
    }
    return std::string();
}

std::string WithBackslash(std::string folder) {
    // Empty stays empty: a lone backslash would name the root of the current drive.
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    return folder;
}

}  // namespace

std::string ReadWholeFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    // Sharing writes lets the file be read while another program still has it open for writing.
    File file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.ok()) return LastErrorText();
    char chunk[65536];
    DWORD got = 0;
    while (ReadFile(file.get(), chunk, sizeof chunk, &got, nullptr) && got > 0) bytes.append(chunk, got);
    return std::string();
}

std::string AppendToFile(const std::string& path, const std::string& bytes) {
    // Append access without general write access makes the system put the bytes at the end, with
    // no seek needed.
    File file(CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                          nullptr));
    if (!file.ok()) return LastErrorText();
    return WriteAll(file, bytes);
}

std::string ReplaceFile(const std::string& path, const std::string& bytes) {
    // Opening already empties an existing file, so the caller must have read what it wants to
    // keep. Nothing is shared: the open fails while another handle is reading or writing the file.
    File file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.ok()) return LastErrorText();
    return WriteAll(file, bytes);
}

bool FileExists(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string ExecutableFolder() {
    char path[MAX_PATH * 4];
    DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    std::string full(path, n);
    size_t slash = full.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : full.substr(0, slash + 1);
}

std::string CurrentFolder() {
    char path[MAX_PATH * 4];
    DWORD n = GetCurrentDirectoryA(sizeof path, path);
    // When the buffer is too small the call returns the size needed, not a length written; that
    // case is taken as empty.
    return WithBackslash(std::string(path, n < sizeof path ? n : 0));
}

}  // namespace fw::standin
