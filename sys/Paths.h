// Paths between the program and the UTF-16 names Windows keeps. The program holds a path in
// UTF-8, as the user named it, and reaches Windows through the wide functions with it, so any
// name Windows allows works. The 8-bit files that hold paths (the settings file, the report) and
// the game (an 8-bit program) take a path in the ANSI code page: each name that code page cannot
// spell is replaced there by its short (8.3) name, which opens the same thing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fw::sys {

// A path as the program holds it, for the wide functions (a path read from an 8-bit file, in the
// code page, opens too).
std::wstring WidePath(const std::string& path);

// The path spelled in the ANSI code page: as it is where the code page holds every character,
// else with each name it cannot hold replaced by that name's short name. None when such a name
// has no short name (short names turned off on its drive, or the name does not exist yet).
std::optional<std::string> AnsiPath(std::wstring_view path);
std::optional<std::string> AnsiPath(const std::string& path);

// The path in UTF-8 with the long names of the folders and files that exist (a short name, as
// an 8-bit file or the user may give one, back to what it names); the rest as it is.
std::string PathToUtf8(const std::string& path);

// A text (a report line, a console line) in the ANSI code page: each path in it that names
// what exists spelled as AnsiPath spells it, every other character the code page lacks given
// by `lacking` (the code page's '?' when there is none). A text in the code page already is
// returned as it is, byte for byte.
std::string TextToAnsi(const std::string& text, const std::function<std::string(char32_t)>& lacking = {});

}  // namespace fw::sys
