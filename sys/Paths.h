// Paths between the program's 8-bit texts and the UTF-16 names Windows keeps. The program holds a
// path in the ANSI code page; a folder or file whose long name that code page cannot spell is
// held by its short (8.3) name, which opens the same thing and which the game (an 8-bit program)
// can use as well. Where the program shows a path to the user in UTF-8 (run records, comparison
// pages, the console), the long names come back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fw::sys {

// The path spelled in the ANSI code page: as it is where the code page holds every character,
// else with each name it cannot hold replaced by that name's short name. None when such a name
// has no short name (short names turned off on its drive, or the name does not exist yet).
std::optional<std::string> AnsiPath(std::wstring_view path);
// The same, or the code page's lossy spelling ('?' for what it lacks) when there is no short name.
std::string AnsiPathOrLossy(std::wstring_view path);

// Whether the path is a lossy spelling (a '?' where the code page lacked a letter): no file has
// such a name, so the path names nothing.
bool IsLossySpelling(const std::string& path);

// A path as the program holds it, for the wide functions.
std::wstring WidePath(const std::string& path);

// The path in UTF-8 with the long names of the folders and files that exist (a short name
// back to what the user named it); the rest as it is.
std::string PathToUtf8(const std::string& path);

// A text to show (a console line): its first path holding a short name, on each line, with its
// long names, in UTF-16.
std::wstring WithLongNames(const std::string& text);

}  // namespace fw::sys
