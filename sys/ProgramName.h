// Where a command line's arguments begin, as the system splits off the program's name: after the
// closing quote when the line begins with one, else at the first blank. Header-only, so that the
// console program, which takes none of the program's libraries, shares it.
#pragma once

namespace fw::sys {

inline const wchar_t* AfterProgramName(const wchar_t* line) {
    if (*line == L'"') {
        ++line;
        while (*line != L'\0' && *line != L'"') ++line;
        if (*line == L'"') ++line;
    } else {
        while (*line != L'\0' && *line != L' ' && *line != L'\t') ++line;
    }
    return line;
}

}  // namespace fw::sys
