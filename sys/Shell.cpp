#include "sys/Shell.h"

#include <windows.h>
#include <shellapi.h>

#include "sys/Paths.h"

namespace fw::sys {

namespace {
class WinShell : public Shell {
public:
    Status Open(void* ownerWindow, const std::string& target, int showCommand) override {
        const auto answer = reinterpret_cast<INT_PTR>(
            ShellExecuteW(static_cast<HWND>(ownerWindow), L"open", WidePath(target).c_str(), L"", L"", showCommand));
        if (answer > 32) return Status::Ok();
        // Below 33 the answer is an error: the old shell's own codes, or the system's.
        switch (answer) {
            case SE_ERR_NOASSOC:
            case SE_ERR_ASSOCINCOMPLETE: return Status::Failed("no program is set to open this kind of file");
            case SE_ERR_ACCESSDENIED: return Status::Failed(SystemErrorText(ERROR_ACCESS_DENIED));
            case SE_ERR_OOM:
            case 0: return Status::Failed(SystemErrorText(ERROR_NOT_ENOUGH_MEMORY));
            case SE_ERR_DDEBUSY:
            case SE_ERR_DDEFAIL:
            case SE_ERR_DDETIMEOUT:
            case SE_ERR_SHARE:
            case SE_ERR_DLLNOTFOUND: return Status::Failed("the program set to open it did not answer");
            default: return Status::Failed(SystemErrorText(static_cast<unsigned long>(answer)));
        }
    }
};
}  // namespace

std::string NotOpenedText(const std::string& what, const std::string& path, const std::string& reason) {
    std::string why = reason;
    while (!why.empty() && (why.back() == '.' || why.back() == ' ')) why.pop_back();
    return "The " + what + " could not be opened: " + why + ". Open it by hand: " + path;
}

std::unique_ptr<Shell> CreateShell() { return std::make_unique<WinShell>(); }

}  // namespace fw::sys
