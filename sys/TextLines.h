// An ordered list of 8-bit text lines, made from and saved to files the way the game and the
// tool exchange them: SetText splits at CR LF, lone CR or lone LF and trims nothing; save writes
// every line followed by CR LF (the last one too), bytes as they are, no byte-order mark.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "sys/Status.h"

namespace fw::sys {

class TextLines {
public:
    TextLines() = default;
    TextLines(std::initializer_list<std::string> lines) : lines_(lines) {}

    size_t Count() const { return lines_.size(); }
    bool Empty() const { return lines_.empty(); }
    const std::string& operator[](size_t i) const { return lines_[i]; }
    std::string& operator[](size_t i) { return lines_[i]; }
    const std::vector<std::string>& Lines() const { return lines_; }

    void Add(std::string line) { lines_.push_back(std::move(line)); }
    void Insert(size_t index, std::string line);
    void Delete(size_t index);
    void Clear() { lines_.clear(); }

    // Position of the first line equal to `line` as a whole, letter case ignored; -1 when none.
    int IndexOf(std::string_view line) const;

    // Replaces the content by the lines of `text` (split at CR LF, CR or LF; a final line break
    // does not start another line).
    void SetText(std::string_view text);
    // Every line followed by CR LF.
    std::string Text() const;

    // Writes Text() to the file, replacing it as a whole (never a half-written file).
    Status SaveToFile(const std::string& path) const;

private:
    std::vector<std::string> lines_;
};

// Letter case ignored, whole text compared (the letters of the ANSI code page).
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace fw::sys
