#include "sys/Shell.h"

#include <windows.h>
#include <shellapi.h>

#include "sys/Paths.h"

namespace fw::sys {

namespace {
class WinShell : public Shell {
public:
    void Open(void* ownerWindow, const std::string& target, int showCommand) override {
        ShellExecuteW(static_cast<HWND>(ownerWindow), L"open", WidePath(target).c_str(), L"", L"", showCommand);
    }
};
}  // namespace

std::unique_ptr<Shell> CreateShell() { return std::make_unique<WinShell>(); }

}  // namespace fw::sys
