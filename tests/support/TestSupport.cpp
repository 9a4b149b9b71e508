/*
 * Gives tests scratch folders, byte-for-byte file helpers, a readable text comparison and a ready
 * set of services. Folders and replaced system calls follow the lifetime of an object: the
 * constructor sets them up and the destructor puts things back. TestServices joins a real
 * launcher, file search, registry and drives with its own members for the rest, and records pauses
 * instead of sleeping.
 */
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <sstream>

#include "sys/CodePages.h"
#include "sys/Files.h"
#include "sys/MessageLoop.h"
#include "sys/Paths.h"
#include "sys/Status.h"

namespace fw::test {

namespace {
// Tells apart folders made by one process within the same clock tick.
std::atomic<unsigned> g_counter{0};
}

TempDir::TempDir() {
    char base[MAX_PATH];
    DWORD n = GetTempPathA(MAX_PATH, base);
    std::string root = n > 0 ? std::string(base, n) : std::string("C:\\");
    if (root.back() != '\\') root += '\\';
    // CreateDirectoryA refuses a name that exists, so the folder is new and empty. The counter
    // moves on with each try, so a clash is not met twice.
    for (;;) {
        std::ostringstream name;
        name << root << "fwtest-" << GetCurrentProcessId() << "-" << GetTickCount64() << "-" << g_counter++;
        if (CreateDirectoryA(name.str().c_str(), nullptr)) {
            path_ = name.str() + "\\";
            break;
        }
    }
}

TempDir::~TempDir() { RemoveTree(path_); }

TempWorkingFolder::TempWorkingFolder() {
    char saved[MAX_PATH];
    DWORD n = GetCurrentDirectoryA(MAX_PATH, saved);
    // When the buffer is too small, n is the size needed and the buffer holds no path, so nothing
    // is saved.
    saved_.assign(saved, n < MAX_PATH ? n : 0);
    SetCurrentDirectoryA(dir.Path().c_str());
}

// The folder is left before the member dir is destroyed, as Windows does not remove a process's
// current folder.
TempWorkingFolder::~TempWorkingFolder() { SetCurrentDirectoryA(saved_.c_str()); }

std::string DataFile(const std::string& name) { return sys::ExecutableFolder() + "testdata\\" + name; }

// The pattern is appended as it is, so folder must end in a backslash. Names come in the order the
// file system gives them; no match or no such folder gives an empty list.
std::vector<std::string> NamesIn(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((folder + pattern).c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return names;
    do {
        const std::string name = fd.cFileName;
        if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    return names;
}

std::wstring Repeated(const std::wstring& part, int times) {
    std::wstring out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

std::string Repeated(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

// Only the CR of a pair goes, and the search resumes at its LF. So "\r\r\n" becomes "\r\n", not
// "\n", and a lone CR stays.
std::string CrLfAsLf(std::string text) {
    for (size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos;) text.erase(at, 1);
    return text;
}

std::string ReadBytes(const std::string& path) {
    std::string bytes;
    sys::ReadWholeFile(path, bytes);
    return bytes;
}

// An existing file is replaced whole. The folder must exist already, and a failure is not
// reported, so the test sees it only in what it reads later.
void WriteBytes(const std::string& path, const std::string& bytes) {
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    DWORD put = 0;
    WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr);
    CloseHandle(h);
}

void MakeDirs(const std::string& path) {
    for (size_t i = 0; i < path.size(); ++i) {
        // Each parent is made in turn, and one that exists just makes the call fail harmlessly.
        // Index 2 is the backslash of "C:\", which is skipped: "C:\a\b\" makes "C:\a" and then
        // "C:\a\b".
        if ((path[i] == '\\' || path[i] == '/') && i > 2) CreateDirectoryA(path.substr(0, i).c_str(), nullptr);
    }
    CreateDirectoryA(path.c_str(), nullptr);
}

namespace {

// Wide, so that names in any script go too.
void RemoveTreeWide(const std::wstring& dir) {
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((dir + L"\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = fd.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring full = dir + L"\\" + name;
            // A junction or folder link is not entered, since that would delete the contents of
            // its target.
            if ((fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !(fd.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
                RemoveTreeWide(full);
            } else {
                // A read-only file cannot be deleted until the attribute is cleared.
                SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                // DeleteFileW fails on a link to a folder; RemoveDirectoryW then removes the link
                // alone.
                if (!DeleteFileW(full.c_str())) RemoveDirectoryW(full.c_str());
            }
        } while (FindNextFileW(h, &fd));
        // The search handle must be closed first, as it would keep the folder from going away.
        FindClose(h);
    }
    SetFileAttributesW(dir.c_str(), FILE_ATTRIBUTE_NORMAL);
    RemoveDirectoryW(dir.c_str());
}

}  // namespace

void RemoveTree(const std::string& path) {
    std::string dir = path;
    while (!dir.empty() && dir.back() == '\\') dir.pop_back();
    // Without this check an empty path would search "\*", the root of the current drive.
    if (!dir.empty()) RemoveTreeWide(sys::WidePath(dir));
}

// The table of path calls is shared, so saved_ takes it before the change and the destructor puts
// it back. Until then short names fail as they do in Windows, with 0 and a last error.
NoShortNames::NoShortNames() : saved_(sys::CurrentPathCalls()) {
    sys::CurrentPathCalls().getShortPathName = [](LPCWSTR, LPWSTR, DWORD) -> DWORD {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return 0;
    };
}

NoShortNames::~NoShortNames() { sys::CurrentPathCalls() = saved_; }

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string ProgramFolder() {
    char path[MAX_PATH * 4];
    DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    std::string self(path, n);
    // Wine names a program outside every drive letter "unix\..."; only the "\\?\" form of that
    // name opens.
    if (self.rfind("unix\\", 0) == 0) self = "\\\\?\\" + self;
    // The last separator is kept, so a file name can be appended directly.
    return self.substr(0, self.find_last_of("\\/") + 1);
}

// Only ERROR_INTERNAL_ERROR earns a second try, after 100 ms. The function passed in may therefore
// run twice, and must leave the last error as the failed call set it.
bool StartProcess(const std::function<bool()>& create, const std::string& commandLine) {
    bool started = create();
    if (!started && GetLastError() == ERROR_INTERNAL_ERROR) {
        Sleep(100);
        started = create();
    }
    if (!started) ADD_FAILURE() << "cannot start " << commandLine << ": " << sys::SystemErrorText(GetLastError());
    return started;
}

std::string FirstDifference(const std::string& expected, const std::string& actual) {
    if (expected == actual) return std::string();
    size_t line = 1;
    size_t start = 0;
    size_t i = 0;
    for (; i < expected.size() && i < actual.size(); ++i) {
        if (expected[i] != actual[i]) break;
        if (expected[i] == '\n') {
            ++line;
            start = i + 1;
        }
    }
    auto lineAt = [](const std::string& s, size_t from) {
        size_t end = s.find_first_of("\r\n", from);
        return s.substr(from, end == std::string::npos ? std::string::npos : end - from);
    };
    std::ostringstream out;
    out << "first difference at byte " << i << ", line " << line << "\n  expected: [" << lineAt(expected, start)
        << "]\n  actual:   [" << lineAt(actual, start) << "]\n  sizes: expected " << expected.size() << ", actual "
        << actual.size();
    return out.str();
}

// A text set by the test wins; otherwise the form is fixed, such as 09:05:07, whatever the user's
// regional settings. ShortDateText works the same way.
std::string FixedClock::LongTimeText(const sys::LocalTime& t) {
    if (longTimeText) return *longTimeText;
    char text[16];
    snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return text;
}

std::string FixedClock::ShortDateText(const sys::LocalTime& t) {
    if (shortDateText) return *shortDateText;
    char text[16];
    snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
    return text;
}

void NullHost::ProcessMessages() { sys::ProcessPendingMessages(); }

std::string ProductVersionOf(const std::string& programPath) {
    DWORD ignored = 0;
    // A size of 0 means that the file has no version information or cannot be read.
    const DWORD size = GetFileVersionInfoSizeA(programPath.c_str(), &ignored);
    if (size == 0) return std::string();
    std::vector<unsigned char> info(size);
    wchar_t* value = nullptr;
    UINT length = 0;
    if (!GetFileVersionInfoA(programPath.c_str(), 0, size, info.data()) ||
        !VerQueryValueW(info.data(), L"\\StringFileInfo\\040904B0\\ProductVersion", reinterpret_cast<void**>(&value),
                        &length) ||
        value == nullptr) {
        return std::string();
    }
    // The value points into info, so it is converted before that buffer goes.
    return sys::WideToUtf8(value);
}

TestServices::TestServices()
    : launcher_(sys::CreateProcessLauncher()),
      fileSearch_(sys::CreateFileSearch()),
      registry_(sys::CreateRegistry()),
      drives_(sys::CreateDrives()) {
    // These pointers lead to this object's own members, so the services can be used only while it
    // lives.
    services_.shell = &shell;
    services_.messageBox = &messageBox;
    services_.filePicker = &filePicker;
    services_.folderPicker = &folderPicker;
    services_.launcher = launcher_.get();
    services_.fileSearch = fileSearch_.get();
    services_.registry = registry_.get();
    services_.drives = drives_.get();
    services_.clock = &clock;
    services_.host = &host;
    // The pause is recorded before the hook runs, so the hook finds it in the list already.
    services_.pause = [this](unsigned ms) {
        pauses.push_back(ms);
        if (onPause) onPause(ms);
    };
    services_.exeFolder = exeFolder.Path();
}

TestServices::~TestServices() = default;

}  // namespace fw::test
