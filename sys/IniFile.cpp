#include "sys/IniFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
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

struct Parsed {
    Kind kind = Kind::Other;
    std::string_view name;   // section name or key
    std::string_view value;  // entry value, trimmed
};

Parsed Parse(std::string_view text) {
    Parsed p;
    std::string_view t = Trim(text);
    if (t.empty() || t[0] == ';') return p;
    if (t[0] == '[') {
        size_t close = t.find(']');
        p.kind = Kind::Section;
        p.name = Trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
        return p;
    }
    size_t eq = t.find('=');
    if (eq == std::string_view::npos) return p;
    p.kind = Kind::Entry;
    p.name = Trim(t.substr(0, eq));
    p.value = Trim(t.substr(eq + 1));
    return p;
}

struct Location {
    bool sectionFound = false;
    size_t sectionLine = 0;     // index of the section header
    size_t lastContentLine = 0; // last non-blank line of the section (the header if none)
    bool keyFound = false;
    size_t keyLine = 0;
};

Location Locate(const std::string& content, const std::vector<Line>& lines, const std::string& section,
                const std::string& key) {
    Location loc;
    bool inSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view text(content.data() + lines[i].begin, lines[i].end - lines[i].begin);
        Parsed p = Parse(text);
        if (p.kind == Kind::Section) {
            if (inSection) break;  // only the first section of that name counts
            if (EqualsIgnoreCase(p.name, section)) {
                inSection = true;
                loc.sectionFound = true;
                loc.sectionLine = i;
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

}  // namespace

bool FindValue(const std::string& content, const std::string& section, const std::string& key, std::string& value) {
    std::vector<Line> lines = SplitLines(content);
    Location loc = Locate(content, lines, section, key);
    if (!loc.keyFound) return false;
    const Line& l = lines[loc.keyLine];
    Parsed p = Parse(std::string_view(content.data() + l.begin, l.end - l.begin));
    value.assign(p.value.substr(0, kMaxValueLength));
    return true;
}

std::string WithValue(const std::string& content, const std::string& section, const std::string& key,
                      const std::string& value) {
    std::vector<Line> lines = SplitLines(content);
    Location loc = Locate(content, lines, section, key);
    if (loc.keyFound) {
        const Line& l = lines[loc.keyLine];
        Parsed p = Parse(std::string_view(content.data() + l.begin, l.end - l.begin));
        std::string out = content.substr(0, l.begin);
        out.append(p.name);
        out += '=';
        out += value;
        out.append(content, l.end, std::string::npos);
        return out;
    }
    const std::string entry = key + "=" + value;
    if (loc.sectionFound) {
        const Line& after = lines[loc.lastContentLine];
        std::string out = content.substr(0, after.next);
        if (after.next == after.end) out += "\r\n";  // the section ended the file without a line break
        out += entry;
        out += "\r\n";
        out.append(content, after.next, std::string::npos);
        return out;
    }
    std::string out = content;
    if (!out.empty()) {
        if (out.back() != '\n' && out.back() != '\r') out += "\r\n";
        const Line& last = lines.back();
        if (!Trim(std::string_view(content.data() + last.begin, last.end - last.begin)).empty()) out += "\r\n";
    }
    out += "[" + section + "]\r\n" + entry + "\r\n";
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
    errno = 0;
    unsigned long long magnitude = std::strtoull(digits, nullptr, base);
    if (errno == ERANGE) return false;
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

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
    std::string content;
    if (!ReadWholeFile(path_, content)) return def;
    std::string value;
    return ini::FindValue(content, section, key, value) ? value : def;
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
    std::string text = ReadString(section, key, std::string());
    int value = 0;
    return ini::ParseInteger(text, value) ? value : def;
}

Status IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    std::string content;
    if (FileExists(path_)) {
        Status read = ReadWholeFile(path_, content);
        if (!read) return read;
    }
    return WriteFileReplacing(path_, ini::WithValue(content, section, key, value));
}

Status IniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
    return WriteString(section, key, std::to_string(value));
}

}  // namespace fw::sys
