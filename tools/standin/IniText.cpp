/*
 * Finds and edits single values in INI text by position. SplitLines records the offsets of the
 * lines, FindKey walks them to the first matching section and key, and FindIniValue and
 * WithIniValue then cut or splice the original text at those offsets. The text is never rebuilt
 * from parsed lines, which is how an edit keeps comments, spacing and mixed line breaks elsewhere
 * intact.
 */
#include "IniText.h"

#include <vector>

#include "CommandLine.h"

namespace fw::standin {

namespace {

struct Line {
    size_t begin;  // offset of the first character
    size_t end;    // offset of the line break (or the end of the text)
    size_t next;   // offset of the following line
};

// Accepts CRLF, a lone CR and a lone LF. A break at the very end adds no empty last line, and
// empty text gives no lines.
std::vector<Line> SplitLines(const std::string& content) {
    std::vector<Line> lines;
    size_t pos = 0;
    while (pos < content.size()) {
        size_t end = content.find_first_of("\r\n", pos);
        if (end == std::string::npos) {
            lines.push_back({pos, content.size(), content.size()});
            break;
        }
        size_t next = end + 1;
        if (content[end] == '\r' && next < content.size() && content[next] == '\n') ++next;
        lines.push_back({pos, end, next});
        pos = next;
    }
    return lines;
}

// The section a line opens, if it is a "[name]" line.
std::optional<std::string> SectionName(const std::string& text) {
    std::string t = TrimBlanks(text);
    if (t.size() < 2 || t.front() != '[') return std::nullopt;
    size_t close = t.find(']');
    if (close == std::string::npos) return std::nullopt;
    // Text after the closing bracket is ignored, so "[A] x" still opens A.
    return TrimBlanks(t.substr(1, close - 1));
}

// Where the first matching key sits: its line, and whether the section was seen at all.
struct KeyPlace {
    // Set only together with sectionLine. If just sectionLine is set, WithIniValue adds the key
    // below that header.
    std::optional<size_t> keyLine;
    std::optional<size_t> sectionLine;
};

KeyPlace FindKey(const std::string& content, const std::vector<Line>& lines, const std::string& section,
                 const std::string& key) {
    KeyPlace place;
    bool inside = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string text = content.substr(lines[i].begin, lines[i].end - lines[i].begin);
        if (auto name = SectionName(text)) {
            if (inside) break;  // only the first section of that name counts
            inside = EqualsNoCase(*name, section);
            if (inside) place.sectionLine = i;
            continue;
        }
        if (!inside) continue;
        std::string trimmed = TrimBlanks(text);
        if (trimmed.empty() || trimmed[0] == ';') continue;
        size_t equals = text.find('=');
        if (equals != std::string::npos && EqualsNoCase(TrimBlanks(text.substr(0, equals)), key)) {
            place.keyLine = i;
            break;
        }
    }
    return place;
}

}  // namespace

std::string TrimBlanks(const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    // Blank text has no first character to keep; without this return, substr would be given npos
    // and throw.
    if (first == std::string::npos) return std::string();
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::optional<std::string> FindIniValue(const std::string& content, const std::string& section,
                                        const std::string& key) {
    std::vector<Line> lines = SplitLines(content);
    KeyPlace place = FindKey(content, lines, section, key);
    if (!place.keyLine) return std::nullopt;
    const Line& line = lines[*place.keyLine];
    std::string text = content.substr(line.begin, line.end - line.begin);
    // Cutting at the first equals sign keeps later ones: "a=b=c" gives "b=c". An entry "a=" gives
    // empty text, which differs from the missing result for an absent key.
    return TrimBlanks(text.substr(text.find('=') + 1));
}

std::string WithIniValue(const std::string& content, const std::string& section, const std::string& key,
                         const std::string& value) {
    std::vector<Line> lines = SplitLines(content);
    KeyPlace place = FindKey(content, lines, section, key);
    if (place.keyLine) {
        const Line& line = lines[*place.keyLine];
        // Replaces from just after the equals sign up to the line break, so blanks before the old
        // value go and the break stays: "W = 640" with 800 becomes "W =800".
        size_t valueBegin = content.find('=', line.begin) + 1;
        return content.substr(0, valueBegin) + value + content.substr(line.end);
    }
    std::string entry = key + "=" + value + "\r\n";
    if (place.sectionLine) {
        const Line& header = lines[*place.sectionLine];
        std::string before = content.substr(0, header.next);
        if (header.next == header.end) before += "\r\n";  // header was the last line, without a break
        return before + entry + content.substr(header.next);
    }
    std::string out = content;
    // Otherwise the new header would be joined to an unfinished last line and not be recognised as
    // a section.
    if (!out.empty() && out.back() != '\n' && out.back() != '\r') out += "\r\n";
    return out + "[" + section + "]\r\n" + entry;
}

}  // namespace fw::standin
