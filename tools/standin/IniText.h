// A small reader of INI text for the stand-in game, written apart from the product's own so
// that a fault there cannot hide behind the same fault here.
// A "[name]" line opens a section; "key=value" lines are its entries; names match without
// regard to letter case; the first key of that name in the first section of that name wins;
// values lose the blanks around them. A line starting with ";" is a comment.
#pragma once

#include <optional>
#include <string>

namespace fw::standin {

std::optional<std::string> FindIniValue(const std::string& content, const std::string& section,
                                        const std::string& key);

// `content` with the value of the first matching key replaced, every other byte kept; a missing
// key goes right below its section's header, a missing section at the end.
std::string WithIniValue(const std::string& content, const std::string& section, const std::string& key,
                         const std::string& value);

std::string TrimBlanks(const std::string& text);

}  // namespace fw::standin
