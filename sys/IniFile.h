// An accessor for one INI file, reading or writing one entry per call on the file as it is at
// that moment. Binding the accessor reads and creates nothing.
//
// Lines end at CR LF, CR or LF. A line whose first non-blank character is "[" and which holds a
// "]" opens a section named by the text between the "[" and the last "]"; a line with "=" is an
// entry, its key and value being the text before and after the first "="; names and values go
// without the blanks around them. Lines starting with ";" and all other lines are left alone.
//
// Reading: the first key of that name in the first section of that name (names compared
// without regard to letter case); the value without the blanks around it, at most 2047
// characters; else the caller's default. Writing: only the value on the line of the first
// matching key changes; a missing key goes after the last non-blank line of its section, a
// missing section at the end of the file (after a blank line), a missing file is created; new
// lines take the file's own line break (CR LF for a new file). Every other byte stays as it
// was, the file on disk is the old one or the new one, never a mix, and it is on disk when the
// call returns. A failed write leaves the old file and reports the system's reason.
#pragma once

#include <string>

#include "sys/Status.h"

namespace fw::sys {

class IniFile {
public:
    explicit IniFile(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }

    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    // Decimal, or hexadecimal after "0x"; anything else (or a missing key) gives `def`.
    int ReadInteger(const std::string& section, const std::string& key, int def) const;

    // Refuses names and values that hold a line break: they would add lines of their own.
    Status WriteString(const std::string& section, const std::string& key, const std::string& value);
    Status WriteInteger(const std::string& section, const std::string& key, int value);

private:
    std::string path_;
};

// The rules above applied to file content in memory, for callers and tests that hold the bytes.
namespace ini {
constexpr size_t kMaxValueLength = 2047;
// Returns false when the key is not found.
bool FindValue(const std::string& content, const std::string& section, const std::string& key, std::string& value);
// The content after writing key=value.
std::string WithValue(const std::string& content, const std::string& section, const std::string& key,
                      const std::string& value);
bool ParseInteger(const std::string& text, int& value);
}  // namespace ini

}  // namespace fw::sys
