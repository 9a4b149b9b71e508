/*
 * Turns the process's command line into UTF-8 arguments without the program's name, splitting it
 * by the system's own rules only when something follows that name.
 */
#include "sys/CommandLine.h"

#include <windows.h>
#include <shellapi.h>

#include "sys/CodePages.h"
#include "sys/ProgramName.h"

namespace fw::sys {

namespace {

// What follows the program's name (quoted or not) holds more than blanks.
bool HasArguments(const wchar_t* line) {
    if (line == nullptr) return false;
    line = AfterProgramName(line);
    while (*line == L' ' || *line == L'\t') ++line;
    return *line != L'\0';
}

class ArgumentList {
public:
    explicit ArgumentList(const wchar_t* line) : list_(CommandLineToArgvW(line, &count_)) {}
    ~ArgumentList() {
        if (list_ != nullptr) LocalFree(list_);
    }
    ArgumentList(const ArgumentList&) = delete;
    ArgumentList& operator=(const ArgumentList&) = delete;
    int Count() const { return list_ != nullptr ? count_ : 0; }
    const wchar_t* operator[](int i) const { return list_[i]; }

private:
    // Must stay declared before list_: members are initialised in this order, and a later `= 0`
    // would wipe the count that CommandLineToArgvW stored.
    int count_ = 0;
    wchar_t** list_;
};

}  // namespace

std::vector<std::string> CommandLineArguments() {
    const wchar_t* line = GetCommandLineW();
    std::vector<std::string> arguments;
    if (!HasArguments(line)) return arguments;
    ArgumentList list(line);
    // Entry 0 is the program's name. A failed split counts 0, so the loop never indexes a null
    // list.
    for (int i = 1; i < list.Count(); ++i) arguments.push_back(WideToUtf8(list[i]));
    return arguments;
}

}  // namespace fw::sys
