// Handing a target (file, web page, mailto: address) to the desktop shell's "open" verb.
#pragma once

#include <memory>
#include <string>

namespace fw::sys {

constexpr int kShowNormal = 1;  // SW_SHOWNORMAL
constexpr int kShow = 5;        // SW_SHOW

class Shell {
public:
    virtual ~Shell() = default;
    // ShellExecute(owner, "open", target, "", "", showCommand); the answer is not looked at.
    virtual void Open(void* ownerWindow, const std::string& target, int showCommand) = 0;
};

std::unique_ptr<Shell> CreateShell();

}  // namespace fw::sys
