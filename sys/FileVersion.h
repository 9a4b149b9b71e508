// The file version in a program's version resource, as the game's executable carries it.
#pragma once

#include <optional>
#include <string>

namespace fw::sys {

// "major.minor.build.revision" of the fixed version information; empty when the file cannot be
// read or has no version resource.
std::optional<std::string> FileVersion(const std::string& path);

}  // namespace fw::sys
