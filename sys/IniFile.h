// An accessor for one INI file, reading or writing one entry per call on the file as it is at
// that moment. Binding the accessor reads and creates nothing.
//
// Reading: the first key of that name in the first section of that name (names compared
// without regard to letter case); the value without the blanks around it, at most 2047
// characters; else the caller's default. Writing: only the line of the first matching key
// changes; a missing key goes at the end of its section, a missing section at the end of the
// file, a missing file is created; every other byte stays as it was, and the file on disk is
// the old one or the new one, never a mix.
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
