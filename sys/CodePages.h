// Texts between the program's 8-bit texts (the system's ANSI code page), UTF-8 (run records and
// comparison pages) and the UTF-16 of the system's wide functions.
#pragma once

#include <string>
#include <string_view>

namespace fw::sys {

std::string AnsiToUtf8(std::string_view ansi);
// Characters the ANSI code page lacks become its default character ('?').
std::string Utf8ToAnsi(std::string_view utf8);

std::string WideToUtf8(std::wstring_view wide);
std::wstring AnsiToWide(std::string_view ansi);
// Sets `lossless` (when given) to false if a character had to be replaced.
std::string WideToAnsi(std::wstring_view wide, bool* lossless = nullptr);

// The ANSI code page's name as a web page declares it: "windows-1252", "shift_jis", ...
std::string AnsiCodePageName();

}  // namespace fw::sys
