// Texts between the program's texts, UTF-8 (run records and comparison pages) and the UTF-16 of
// the system's wide functions. The program holds paths, and the messages that name them, in
// UTF-8; its own few texts beyond ASCII ("640 × 480" and the report's lines) and what it reads
// from the game's 8-bit files are in the system's ANSI code page. A text is read as UTF-8 where
// its bytes make UTF-8 and in the code page where they do not, so either kind, or a message
// made of both, shows as written.
#pragma once

#include <string>
#include <string_view>

namespace fw::sys {

// The program's text in UTF-16 and in UTF-8 (see above).
std::wstring TextToWide(std::string_view text);
std::string AnsiToUtf8(std::string_view text);
// Whether the text holds a character beyond ASCII in UTF-8 (texts in the code page seldom do).
bool HoldsUtf8(std::string_view text);
// Characters the ANSI code page lacks become its default character ('?').
std::string Utf8ToAnsi(std::string_view utf8);

std::string WideToUtf8(std::wstring_view wide);
std::wstring Utf8ToWide(std::string_view utf8);
std::wstring AnsiToWide(std::string_view ansi);
// Sets `lossless` (when given) to false if a character had to be replaced.
std::string WideToAnsi(std::wstring_view wide, bool* lossless = nullptr);

// The ANSI code page's name as a web page declares it: "windows-1252", "shift_jis", ...
std::string AnsiCodePageName();

}  // namespace fw::sys
