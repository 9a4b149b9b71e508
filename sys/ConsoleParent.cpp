#include "sys/ConsoleParent.h"

#include <windows.h>

namespace fw::sys {

namespace {

bool ReadAndRemoveMark() {
    wchar_t value[4] = {};
    const DWORD n = GetEnvironmentVariableW(kConsoleParentVariable, value, 4);
    if (n == 0) return false;
    SetEnvironmentVariableW(kConsoleParentVariable, nullptr);
    return n == 1 && value[0] == L'1';
}

}  // namespace

bool TakeConsoleParentMark() {
    static const bool marked = ReadAndRemoveMark();
    return marked;
}

}  // namespace fw::sys
