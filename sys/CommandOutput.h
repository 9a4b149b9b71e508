// Where a window program started with arguments prints: it has no console of its own. Texts go
// to the standard handles it was started with (a redirection, a pipe), else to the console of
// the process that started it (cmd.exe); when there is neither, nowhere, and the caller shows
// a message box instead.
#pragma once

#include <string>

namespace fw::sys {

class CommandOutput {
public:
    CommandOutput();  // finds the handles; attaches to the starting process's console if needed
    ~CommandOutput();
    CommandOutput(const CommandOutput&) = delete;
    CommandOutput& operator=(const CommandOutput&) = delete;

    bool Available() const { return err_ != nullptr; }
    bool OutIsConsole() const;  // not redirected to a file or a pipe
    // 8-bit texts in the ANSI code page; a console shows them as the user's characters. Each
    // "\n" goes out as CR LF.
    void Out(const std::string& text) const { Write(out_, text); }
    void Err(const std::string& text) const { Write(err_, text); }

private:
    static void Write(void* handle, const std::string& text);
    void* console_ = nullptr;  // the starting process's console output, when attached; owned
    void* out_ = nullptr;
    void* err_ = nullptr;
};

// `text` with each LF not already after a CR made CR LF.
std::string WithCrLf(const std::string& text);

}  // namespace fw::sys
