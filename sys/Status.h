// Outcome of a platform call: ok, or the system's reason in words. Logic never sees a raw
// error code; it gets the text it can show the user.
#pragma once

#include <string>
#include <utility>

namespace fw::sys {

class Status {
public:
    static Status Ok() { return Status(); }
    static Status Failed(std::string message) {
        Status s;
        s.ok_ = false;
        s.message_ = std::move(message);
        return s;
    }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& message() const { return message_; }  // empty when ok
    // The file was held by another program (a sharing or lock violation): a moment later it
    // may well be free, and the user is told what holds it up rather than to check the folder.
    bool held() const { return held_; }
    Status& MarkHeld() {
        held_ = true;
        return *this;
    }

private:
    bool ok_ = true;
    bool held_ = false;
    std::string message_;
};

// The system's own text for a Win32 error code (FormatMessage), without the trailing line break.
std::string SystemErrorText(unsigned long code);

// A failed Status for the calling thread's last error: "<what>: <system text>", marked held
// for a sharing or lock violation (the system's text then says the file is in use).
Status LastErrorStatus(const std::string& what);

// Whether the calling thread's last error says another program holds the file.
bool LastErrorIsHeld();

}  // namespace fw::sys
