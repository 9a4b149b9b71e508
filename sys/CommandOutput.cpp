#include "sys/CommandOutput.h"

#include <windows.h>

#include "sys/CodePages.h"
#include "sys/ConsoleParent.h"
#include "sys/Paths.h"

namespace fw::sys {

namespace {

HANDLE Usable(DWORD which) {
    HANDLE h = GetStdHandle(which);
    if (h == nullptr || h == INVALID_HANDLE_VALUE) return nullptr;
    // A handle that is neither null nor invalid may still lead nowhere, so its type is asked for
    // as well.
    return GetFileType(h) != FILE_TYPE_UNKNOWN ? h : nullptr;
}

}  // namespace

CommandOutput::CommandOutput() {
    // Before attaching: a console handle inherited from a console this process has not joined
    // (XP and 7 hand out such handles) tells itself unusable here, and CONOUT$ replaces it.
    const bool consoleParent = TakeConsoleParentMark();
    out_ = Usable(STD_OUTPUT_HANDLE);
    err_ = Usable(STD_ERROR_HANDLE);
    if (out_ != nullptr && err_ != nullptr && !consoleParent) return;
    // What was not redirected goes to the console of the process that started this one; started
    // by framewright.com, the program joins its console in any case, for Ctrl+C and Ctrl+Break.
    if (AttachConsole(ATTACH_PARENT_PROCESS) && (out_ == nullptr || err_ == nullptr)) {
        HANDLE console = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
        if (console != INVALID_HANDLE_VALUE) console_ = console;
    }
    if (out_ == nullptr) out_ = console_;
    if (err_ == nullptr) err_ = console_;
}

bool CommandOutput::OutIsConsole() const {
    DWORD mode = 0;
    return out_ != nullptr && GetConsoleMode(out_, &mode) != 0;
}

CommandOutput::~CommandOutput() {
    if (console_ != nullptr) CloseHandle(console_);
}

std::string WithCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

void CommandOutput::Write(void* h, const std::string& lfText) {
    if (h == nullptr || lfText.empty()) return;
    // Windows' line end whatever the output is: XP's Notepad shows a redirected file's LF lines as one.
    const std::string text = WithCrLf(lfText);
    DWORD mode = 0;
    if (GetConsoleMode(h, &mode)) {
        // The console shows any letter.
        const std::wstring wide = TextToWide(text);
        DWORD done = 0;
        WriteConsoleW(h, wide.data(), static_cast<DWORD>(wide.size()), &done, nullptr);
        return;
    }
    // A file or pipe takes the code page, as other console programs write it: paths there go
    // by their short names where the code page cannot spell them.
    const std::string ansi = TextToAnsi(text);
    DWORD done = 0;
    WriteFile(h, ansi.data(), static_cast<DWORD>(ansi.size()), &done, nullptr);
}

}  // namespace fw::sys
