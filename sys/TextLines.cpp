/*
 * Keeps a text as a list of lines without their line breaks. SetText splits at any kind of break
 * and Text joins with "\r\n", so a text read and written again comes out with uniform breaks.
 * Searching ignores case by way of a byte table.
 */
#include "sys/TextLines.h"

#include <windows.h>

#include <array>

#include "sys/Files.h"

namespace fw::sys {

namespace {
// Lower case of every byte in the ANSI code page ("\xC9" and "\xE9" are one letter).
const std::array<unsigned char, 256>& LowerCaseTable() {
    // Built once, on the first call: each byte starts as itself and is then lowered in place, so
    // entry 65 ('A') becomes 97 ('a').
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (size_t i = 0; i < t.size(); ++i) t[i] = static_cast<unsigned char>(i);
        CharLowerBuffA(reinterpret_cast<char*>(t.data()), static_cast<DWORD>(t.size()));
        return t;
    }();
    return table;
}
}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    const auto& lower = LowerCaseTable();
    for (size_t i = 0; i < a.size(); ++i) {
        // The cast matters: a plain char may be negative for bytes above 127 and would index
        // outside the table.
        if (lower[static_cast<unsigned char>(a[i])] != lower[static_cast<unsigned char>(b[i])]) {
            return false;
        }
    }
    return true;
}

void TextLines::Insert(size_t index, std::string line) {
    // An index past the end appends, whereas Delete ignores one.
    if (index > lines_.size()) {
        index = lines_.size();
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), std::move(line));
}

void TextLines::Delete(size_t index) {
    if (index < lines_.size()) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

// Gives the first match when lines repeat, or -1.
int TextLines::IndexOf(std::string_view line) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (EqualsIgnoreCase(lines_[i], line)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TextLines::SetText(std::string_view text) {
    lines_.clear();
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines_.emplace_back(text.substr(start, i - start));
            // "\r\n" is one break, so "a\r\nb\n\nc" gives "a", "b", "" and "c".
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            ++i;
            start = i;
        } else {
            ++i;
        }
    }
    // Only a last line without a break is left over here; "a\r\n" is one line, with no empty one
    // after it.
    if (start < text.size()) {
        lines_.emplace_back(text.substr(start));
    }
}

std::string TextLines::Text() const {
    size_t total = 0;
    for (const auto& l : lines_) {
        // The 2 is for the "\r\n" that follows every line, the last included.
        total += l.size() + 2;
    }
    std::string out;
    out.reserve(total);
    for (const auto& l : lines_) {
        out += l;
        out += "\r\n";
    }
    return out;
}

Status TextLines::SaveToFile(const std::string& path) const { return WriteFileReplacing(path, Text()); }

}  // namespace fw::sys
