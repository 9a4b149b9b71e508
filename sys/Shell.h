// Handing a target (file, web page, mailto: address) to the desktop shell's "open" verb.
#pragma once

#include <memory>
#include <string>

#include "sys/Status.h"

namespace fw::sys {

constexpr int kShowNormal = 1;  // SW_SHOWNORMAL
constexpr int kShow = 5;        // SW_SHOW

class Shell {
public:
    virtual ~Shell() = default;
    // ShellExecute(owner, "open", target, "", "", showCommand); failed, with the reason in words,
    // when the shell could not open it (no program is set for the kind of file, say).
    virtual Status Open(void* ownerWindow, const std::string& target, int showCommand) = 0;
};

// "The report could not be opened: <reason>. Open it by hand: <path>" (`what`: "report", "page").
std::string NotOpenedText(const std::string& what, const std::string& path, const std::string& reason);

std::unique_ptr<Shell> CreateShell();

}  // namespace fw::sys
