/*
 * Passes a target to ShellExecuteA; the owner window travels as void*, which keeps windows.h out
 * of the interface, and becomes an HWND here.
 */
#include "sys/Shell.h"

#include <windows.h>
#include <shellapi.h>

namespace fw::sys {

namespace {
class WinShell : public Shell {
public:
    void Open(void* ownerWindow, const std::string& target, int showCommand) override {
        ShellExecuteA(static_cast<HWND>(ownerWindow), "open", target.c_str(), "", "", showCommand);
    }
};
}  // namespace

std::unique_ptr<Shell> CreateShell() { return std::make_unique<WinShell>(); }

}  // namespace fw::sys
