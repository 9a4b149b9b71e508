#include "sys/IniFile.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <string_view>
#include <vector>

#include "sys/Files.h"
#include "sys/TextLines.h"

namespace fw::sys {

namespace ini {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    size_t b = 0;
    size_t e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// One line of the file: [begin, end) is its text, [end, next) its line break (empty at the end
// of a file without a final line break).
struct Line {
    size_t begin;
    size_t end;
    size_t next;
};

std::vector<Line> SplitLines(const std::string& content) {
    std::vector<Line> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < content.size()) {
        char c = content[i];
        if (c == '\r' || c == '\n') {
            size_t end = i;
            if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
            ++i;
            lines.push_back({start, end, i});
            start = i;
        } else {
            ++i;
        }
    }
    if (start < content.size()) lines.push_back({start, content.size(), content.size()});
    return lines;
}

enum class Kind { Other, Section, Entry };

// One line as the reader sees it. Offsets are relative to the line's first byte.
struct Parsed {
    Kind kind = Kind::Other;
    std::string_view name;  // section name or key, without the blanks around it
    size_t valueBegin = 0;  // the entry's value, without the blanks around it
    size_t valueEnd = 0;
};

Parsed Parse(std::string_view line) {
    Parsed p;
    size_t b = 0;
    size_t e = line.size();
    while (b < e && IsBlank(line[b])) ++b;
    while (e > b && IsBlank(line[e - 1])) --e;
    if (b == e || line[b] == ';') return p;
    if (line[b] == '[') {
        // The name runs to the last "]"; without one the line is no section header.
        size_t close = line.substr(0, e).rfind(']');
        if (close != std::string_view::npos && close > b) {
            p.kind = Kind::Section;
            p.name = Trim(line.substr(b + 1, close - b - 1));
            return p;
        }
    }
    size_t eq = line.substr(0, e).find('=', b);
    if (eq == std::string_view::npos) return p;
    p.kind = Kind::Entry;
    p.name = Trim(line.substr(b, eq - b));
    size_t v = eq + 1;
    while (v < e && IsBlank(line[v])) ++v;
    p.valueBegin = v;
    p.valueEnd = e;
    return p;
}

std::string_view LineText(const std::string& content, const Line& l) {
    return std::string_view(content.data() + l.begin, l.end - l.begin);
}

struct Location {
    bool sectionFound = false;
    size_t lastContentLine = 0;  // last non-blank line of the section (its header if none)
    bool keyFound = false;
    size_t keyLine = 0;
};

Location Locate(const std::string& content, const std::vector<Line>& lines, const std::string& section,
                const std::string& key) {
    Location loc;
    bool inSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view text = LineText(content, lines[i]);
        Parsed p = Parse(text);
        if (p.kind == Kind::Section) {
            if (inSection) break;  // only the first section of that name counts
            if (EqualsIgnoreCase(p.name, section)) {
                inSection = true;
                loc.sectionFound = true;
                loc.lastContentLine = i;
            }
            continue;
        }
        if (!inSection) continue;
        if (!Trim(text).empty()) loc.lastContentLine = i;
        if (p.kind == Kind::Entry && !loc.keyFound && EqualsIgnoreCase(p.name, key)) {
            loc.keyFound = true;
            loc.keyLine = i;
        }
    }
    return loc;
}

// New lines take the file's own line break, so that a file with LF or CR ends stays uniform.
std::string LineBreakOf(const std::string& content) {
    size_t i = content.find_first_of("\r\n");
    if (i == std::string::npos) return "\r\n";
    if (content[i] == '\n') return "\n";
    return (i + 1 < content.size() && content[i + 1] == '\n') ? "\r\n" : "\r";
}

}  // namespace

bool FindValue(const std::string& content, const std::string& section, const std::string& key, std::string& value) {
    std::vector<Line> lines = SplitLines(content);
    Location loc = Locate(content, lines, section, key);
    if (!loc.keyFound) return false;
    std::string_view text = LineText(content, lines[loc.keyLine]);
    Parsed p = Parse(text);
    value.assign(text.substr(p.valueBegin, std::min(p.valueEnd - p.valueBegin, kMaxValueLength)));
    return true;
}

std::string WithValue(const std::string& content, const std::string& section, const std::string& key,
                      const std::string& value) {
    std::vector<Line> lines = SplitLines(content);
    Location loc = Locate(content, lines, section, key);
    if (loc.keyFound) {
        const Line& l = lines[loc.keyLine];
        Parsed p = Parse(LineText(content, l));
        std::string out = content.substr(0, l.begin + p.valueBegin);
        out += value;
        out.append(content, l.begin + p.valueEnd, std::string::npos);
        return out;
    }
    const std::string br = LineBreakOf(content);
    const std::string entry = key + "=" + value;
    if (loc.sectionFound) {
        const Line& after = lines[loc.lastContentLine];
        std::string out = content.substr(0, after.next);
        if (after.next == after.end) out += br;  // the section ended the file without a line break
        out += entry;
        out += br;
        out.append(content, after.next, std::string::npos);
        return out;
    }
    std::string out = content;
    if (!out.empty()) {
        if (out.back() != '\n' && out.back() != '\r') out += br;
        // A blank line between sections, unless the file already ends with one.
        if (!Trim(LineText(content, lines.back())).empty()) out += br;
    }
    out += "[" + section + "]" + br + entry + br;
    return out;
}

bool ParseInteger(const std::string& text, int& value) {
    if (text.empty()) return false;
    const char* s = text.c_str();
    int base = 10;
    const char* digits = s;
    bool negative = false;
    if (text.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        digits = s + 2;
    } else if (s[0] == '-' || s[0] == '+') {
        negative = s[0] == '-';
        digits = s + 1;
    }
    if (*digits == '\0') return false;
    for (const char* p = digits; *p; ++p) {
        bool ok = base == 16 ? ((*p >= '0' && *p <= '9') || (*p >= 'a' && *p <= 'f') || (*p >= 'A' && *p <= 'F'))
                             : (*p >= '0' && *p <= '9');
        if (!ok) return false;
    }
    unsigned long long magnitude = 0;
    const char* end = s + text.size();
    if (std::from_chars(digits, end, magnitude, base).ec != std::errc()) return false;
    if (base == 16) {
        if (magnitude > 0xFFFFFFFFull) return false;
        value = static_cast<int>(static_cast<unsigned int>(magnitude));  // 0xFFFFFFFF reads as -1
        return true;
    }
    if (negative) {
        if (magnitude > static_cast<unsigned long long>(INT_MAX) + 1) return false;
        value = static_cast<int>(-static_cast<long long>(magnitude));
    } else {
        if (magnitude > static_cast<unsigned long long>(INT_MAX)) return false;
        value = static_cast<int>(magnitude);
    }
    return true;
}

}  // namespace ini

namespace {
bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// Configuration files are some tens of kilobytes; one far larger is not read into memory.
constexpr std::uint64_t kMaxIniBytes = 16u << 20;
}  // namespace

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
    std::string content;
    if (!ReadFileFrom(path_, 0, kMaxIniBytes, content)) return def;
    std::string value;
    return ini::FindValue(content, section, key, value) ? value : def;
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
    std::string text = ReadString(section, key, std::string());
    int value = 0;
    return ini::ParseInteger(text, value) ? value : def;
}

Status IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    // A line break would add lines of its own to the file.
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) {
        return Status::Failed("Cannot write " + path_ + ": the entry holds a line break");
    }
    std::string content;
    const bool exists = FileExists(path_);
    if (exists) {
        Status read = ReadFileFrom(path_, 0, kMaxIniBytes, content);
        if (!read) return read;
    }
    std::string changed = ini::WithValue(content, section, key, value);
    // The file already says so: rewriting it would only cost a flush to disk (the settings
    // are saved key by key at every close).
    if (exists && changed == content) return Status::Ok();
    return WriteFileReplacing(path_, changed);
}

Status IniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
    return WriteString(section, key, std::to_string(value));
}

}  // namespace fw::sys
